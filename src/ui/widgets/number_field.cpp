/*
 * Keeps a number in m_value apart from the text that shows it. Typed text passes validate and then
 * OnTyped, while arrows go through stepBy; both end in Store, which emits Changed. The owner's
 * setters write without that signal. ShowStored brings the text back in line with the number, also
 * when editing finishes.
 */
#include "ui/widgets/number_field.h"

#include "ui/widgets/message_box.h"

#include <QLineEdit>

#include <algorithm>

namespace pelmo {

NumberField::NumberField(const QString& name, QWidget* parent)
    : NumberField(name, NumberType().Min(), NumberType().Max(), parent)
{
}

// Starts at the number in range that is nearest to 0, such as 1 for 1 to 2. The minimum must not
// exceed the maximum.
NumberField::NumberField(const QString& name, std::int64_t min, std::int64_t max, QWidget* parent)
    : WheelNeedsFocus(parent),
      m_min(min),
      m_max(max),
      m_value(std::clamp<std::int64_t>(0, min, max))
{
    setObjectName(name);
    ShowStored();
    // textEdited is emitted for the user's edits only, so setText in ShowStored does not come back
    // to OnTyped.
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberField::OnTyped);
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumberField::ShowStored);
}

void NumberField::SetType(NumberType type)
{
    SetRange(type.Min(), type.Max());
    // The first call changes the size hint, so the layout is told just once.
    if (!std::exchange(m_deviceValue, true))
        updateGeometry();
    if (std::exchange(m_hex, type.IsHex()) != type.IsHex())
        ShowStored();
}

void NumberField::SetRange(std::int64_t min, std::int64_t max)
{
    m_min = min;
    // A maximum below the minimum is raised to it. The stored number is not clamped.
    m_max = std::max(min, max);
    update();
}

void NumberField::SetStepFloor(std::int64_t floor)
{
    m_stepFloor = floor;
    update();
}

void NumberField::SetStepCeiling(std::int64_t ceiling)
{
    m_stepCeiling = ceiling;
    update();
}

void NumberField::SetValue(std::int64_t value)
{
    if (std::exchange(m_value, value) != value)
        ShowStored();
}

void NumberField::SetBits(NumberType type, std::uint32_t bits)
{
    SetType(type);
    SetValue(type.Value(bits));
}

QValidator::State NumberField::validate(QString& input, int& /*position*/) const
{
    input = input.toUpper();
    const bool negative = input.startsWith('-');
    const auto value = ValueOf(input);
    if (negative && m_min >= 0)
        return QValidator::Invalid;
    if (!value)
        return input.isEmpty() || input == "-" ? QValidator::Intermediate : QValidator::Invalid;
    if (*value >= m_min && *value <= m_max)
        return QValidator::Acceptable;
    // More digits only lead away from zero.
    const bool beyond = negative ? *value < m_min : *value > m_max;
    // With 10 to 200, 5 may still become 50 and is Intermediate, but 201 is Invalid. If a range
    // message is set, 201 passes, so that OnTyped can show the message.
    return beyond && m_rangeMessage.empty() ? QValidator::Invalid : QValidator::Intermediate;
}

void NumberField::stepBy(int steps)
{
    // A number already past a bound is not pulled back: at 9 with a ceiling of 5, a step up stays
    // at 9 and a step down gives 8.
    const std::int64_t stepped = std::clamp(m_value + steps, std::min(m_value, m_stepFloor),
                                            std::max(m_value, m_stepCeiling));
    Store(std::clamp(stepped, m_min, m_max));
    ShowStored();
    selectAll();
}

QSize NumberField::sizeHint() const
{
    // A device value can grow to 32 bits at any time, and the layout should not jump when it does.
    const int characters = m_deviceValue || m_max > 0xFFFF ? 11 : 6;
    return QAbstractSpinBox::sizeHint() +
           QSize(fontMetrics().horizontalAdvance('0') * characters, 0);
}

QAbstractSpinBox::StepEnabled NumberField::stepEnabled() const
{
    return StepEnabled()
        .setFlag(StepUpEnabled, m_value < std::min(m_max, m_stepCeiling))
        .setFlag(StepDownEnabled, m_value > std::max(m_min, m_stepFloor));
}

QString NumberField::TextOf(std::int64_t value) const
{
    return QString::number(value, m_hex ? 16 : 10).toUpper();
}

std::optional<std::int64_t> NumberField::ValueOf(const QString& text) const
{
    const bool negative = text.startsWith('-');
    const std::string digits = text.mid(negative ? 1 : 0).toStdString();
    const auto magnitude = DigitsToInt(digits, m_hex ? 16 : 10);
    if (digits.empty() || !magnitude)
        return std::nullopt;
    return negative ? -std::int64_t{*magnitude} : *magnitude;
}

void NumberField::OnTyped(const QString& text)
{
    const bool zeroByMinus = text == "-" && m_min < 0 && m_max >= 0;
    const auto value = zeroByMinus ? std::optional<std::int64_t>(0) : ValueOf(text);
    if (value && *value >= m_min && *value <= m_max) {
        Store(*value);
    } else if (value && !m_rangeMessage.empty()) {
        ShowStored();
        selectAll();
        ShowError(this, m_rangeMessage);
    }
}

void NumberField::Store(std::int64_t value)
{
    // Typing "07" over a stored 7 changes the text but sends no signal.
    if (std::exchange(m_value, value) != value)
        emit Changed();
}

void NumberField::ShowStored()
{
    if (text() != TextOf(m_value))
        lineEdit()->setText(TextOf(m_value));
    update();
}

} // namespace pelmo
