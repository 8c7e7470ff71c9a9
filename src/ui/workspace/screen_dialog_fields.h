#pragma once

#include "core/model/screen.h"
#include "ui/widgets/number_field.h"
#include "ui/widgets/text_field.h"

namespace pelmo {

// The screen dialogs let more be typed than a screen can take, so that OK refuses it with a message
// rather than storing the part that fits.

/// The arrows keep to the range of screen numbers.
class ScreenNumberField : public NumberField
{
public:
    ScreenNumberField(const QString& name, int number)
        : NumberField(name, 0, std::numeric_limits<int>::max())
    {
        SetStepFloor(1);
        SetStepCeiling(kMaxScreenNumber);
        SetValue(number);
    }
};

class ScreenDescriptionField : public TextField
{
public:
    explicit ScreenDescriptionField(const std::string& description)
        : TextField("description", std::string::npos)
    {
        setMinimumWidth(fontMetrics().horizontalAdvance('0') * (int{kMaxDescriptionBytes} + 4));
        SetValue(description);
    }
};

} // namespace pelmo
