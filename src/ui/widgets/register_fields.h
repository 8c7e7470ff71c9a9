#pragma once

#include "core/device/register_settings.h"
#include "ui/widgets/number_field.h"

#include <array>

namespace pelmo {

/// A few rows that edit their part of a register's settings, and hand back the whole.
class RegisterFields : public QWidget
{
    Q_OBJECT

public:
    void SetValue(const RegisterSettings& settings);
    const RegisterSettings& GetValue() const { return m_settings; }

signals:
    void Changed();

protected:
    using Store = std::function<void(RegisterSettings&, const NumberField&)>;

    explicit RegisterFields(QWidget* parent);

    NumberField* AddField(const QString& label, const QString& name, const Store& store);
    virtual void Load(const RegisterSettings& settings) = 0;

private:
    RegisterSettings m_settings;
};

/// "inputDigit" and "pointDigit". A hexadecimal value has no point.
class DigitFields : public RegisterFields
{
public:
    explicit DigitFields(QWidget* parent = nullptr);

private:
    void Load(const RegisterSettings& settings) override;

    NumberField* m_inputDigits;
    NumberField* m_pointDigits;
};

/// "upperLimit", "lowerLimit", "projectUpperLimit" and "projectLowerLimit".
class LimitFields : public RegisterFields
{
public:
    explicit LimitFields(QWidget* parent = nullptr);

    void SetPairsEnabled(bool limits, bool projectLimits);

private:
    void Load(const RegisterSettings& settings) override;

    std::array<NumberField*, 4> m_fields{};
};

} // namespace pelmo
