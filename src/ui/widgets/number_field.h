#pragma once

#include "core/model/element/screen_element.h"
#include "core/support/number_text.h"
#include "ui/widgets/wheel_needs_focus.h"

#include <QAbstractSpinBox>

#include <limits>

namespace pelmo {

/// A whole number, typed or stepped, that is stored with every keystroke. A keystroke that can
/// never lead to a number in range is refused. A text that is only on its way there, such as "",
/// stores nothing and gives way to the stored number when the field is left. A lone "-" in a field
/// that takes negative numbers stands for 0: it stores 0 and stays while the typing goes on.
class NumberField : public WheelNeedsFocus<QAbstractSpinBox>
{
    Q_OBJECT

public:
    /// Starts as an unsigned 16-bit number.
    explicit NumberField(const QString& name, QWidget* parent = nullptr);
    NumberField(const QString& name, std::int64_t min, std::int64_t max, QWidget* parent = nullptr);

    /// Takes the format and its whole range, which SetRange may then narrow.
    void SetType(NumberType type);
    void SetRange(std::int64_t min, std::int64_t max);
    /// Typing a number that is out of range then shows this message, and the stored number again.
    void SetRangeMessage(std::string message) { m_rangeMessage = std::move(message); }
    /// Stepping does not cross these, though typing may.
    void SetStepFloor(std::int64_t floor);
    void SetStepCeiling(std::int64_t ceiling);

    /// Shows any number, in range or not. The one already stored leaves text and caret alone.
    void SetValue(std::int64_t value);
    std::int64_t GetValue() const { return m_value; }
    int GetInt() const { return static_cast<int>(m_value); }

    /// The same for a device value.
    void SetBits(NumberType type, std::uint32_t bits);
    std::uint32_t GetBits() const { return static_cast<std::uint32_t>(m_value); }

    QValidator::State validate(QString& input, int& position) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    /// The user stored another number. The owner may take it back with SetValue.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;

private:
    QString TextOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(const QString& text) const;
    void OnTyped(const QString& text);
    void Store(std::int64_t value);
    void ShowStored();

    bool m_deviceValue = false;
    bool m_hex = false;
    std::int64_t m_min;
    std::int64_t m_max;
    std::int64_t m_value;
    std::string m_rangeMessage;
    std::int64_t m_stepFloor = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_stepCeiling = std::numeric_limits<std::int64_t>::max();
};

/// Whether station 0, which every device listens to, may be entered.
enum class Broadcast { Refused, Allowed };

/// The ID of the device that a value belongs to, named "stationId".
class StationIdField : public NumberField
{
public:
    explicit StationIdField(Broadcast broadcast = Broadcast::Refused, QWidget* parent = nullptr)
        : NumberField("stationId", broadcast == Broadcast::Allowed ? 0 : 1, kMaxStationId, parent)
    {
    }
};

} // namespace pelmo
