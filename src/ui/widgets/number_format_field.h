#pragma once

#include "core/support/number_text.h"
#include "ui/widgets/choice_controls.h"

namespace pelmo {

/// "HEX", "UNSIGNED" and "SIGNED", for the windows that offer the formats as a list.
Choices<NumberFormat> NumberFormatChoices();

/// A number format as the radio buttons "HEX/BCD" and "DECIMALIST", and the check box "signed",
/// which only a decimal number can have.
class NumberFormatField : public QWidget
{
    Q_OBJECT

public:
    explicit NumberFormatField(QWidget* parent = nullptr);

    void SetValue(NumberFormat format);
    NumberFormat GetValue() const;

signals:
    void Changed();

private:
    void OnChange();

    RadioGroup<bool>* m_hex;
    CheckField* m_signed;
};

} // namespace pelmo
