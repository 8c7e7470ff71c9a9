/*
 * Edits the digit counts and limits of a RegisterSettings in number fields. Each field carries a
 * function that writes its number to the shared m_settings; then Load refreshes the fields of the
 * derived class, and Changed is emitted. SetValue uses the same Load without the signal.
 */
#include "ui/widgets/register_fields.h"

#include "ui/widgets/form_rows.h"

#include <QFormLayout>

namespace pelmo {

namespace {

struct LimitRow
{
    const char* label;
    const char* name;
    // A pointer to member lets one row serve both for reading and for writing its limit.
    std::uint32_t RegisterLimits::*limit;
    bool project;
};

// The constructor of LimitFields fills m_fields in this order, and later loops pair rows and
// fields by index.
constexpr std::array<LimitRow, 4> kLimitRows{{
    {"Upper Limit:", "upperLimit", &RegisterLimits::upper, false},
    {"Lower Limit:", "lowerLimit", &RegisterLimits::lower, false},
    {"Project Upper Limit:", "projectUpperLimit", &RegisterLimits::projectUpper, true},
    {"Project Lower Limit:", "projectLowerLimit", &RegisterLimits::projectLower, true},
}};

} // namespace

RegisterFields::RegisterFields(QWidget* parent) : QWidget(parent)
{
    (new QFormLayout(this))->setContentsMargins({});
}

void RegisterFields::SetValue(const RegisterSettings& settings)
{
    m_settings = settings;
    Load(settings);
}

NumberField* RegisterFields::AddField(const QString& label, const QString& name, const Store& store)
{
    auto* field = new NumberField(name, this);
    // The cast relies on the base constructor having installed a QFormLayout, which it has before
    // derived members are initialised.
    static_cast<QFormLayout*>(layout())->addRow(label, field);
    // The function is captured by copy, as it is needed long after AddField returns.
    connect(field, &NumberField::Changed, this, [this, field, store] {
        store(m_settings, *field);
        Load(m_settings);
        emit Changed();
    });
    return field;
}

DigitFields::DigitFields(QWidget* parent)
    : RegisterFields(parent),
      m_inputDigits(AddField(
          "Input Digit:", "inputDigit",
          [](auto& settings, const auto& field) { settings.ChangeInputDigits(field.GetInt()); })),
      m_pointDigits(AddField("Point Digit:", "pointDigit", [](auto& settings, const auto& field) {
          settings.ChangePointDigits(field.GetInt());
      }))
{
}

void DigitFields::Load(const RegisterSettings& settings)
{
    const NumberType type = settings.GetNumberType();
    m_inputDigits->SetRange(1, type.MaxDigits());
    m_inputDigits->SetValue(settings.inputDigits);
    m_pointDigits->SetRange(0, type.MaxDigits());
    m_pointDigits->SetValue(settings.pointDigits);
    // A hexadecimal number has no decimal point to place.
    SetRowEnabled(m_pointDigits, !type.IsHex());
}

LimitFields::LimitFields(QWidget* parent) : RegisterFields(parent)
{
    std::ranges::transform(kLimitRows, m_fields.begin(), [this](const LimitRow& row) {
        // The captured reference points into kLimitRows, which lasts as long as the program.
        return AddField(row.label, row.name, [&row](auto& settings, const auto& field) {
            settings.limits.*row.limit = field.GetBits();
        });
    });
}

void LimitFields::SetPairsEnabled(bool limits, bool projectLimits)
{
    // Fields 0 and 1 follow the first flag, 2 and 3 the second.
    for (std::size_t row = 0; row < m_fields.size(); ++row)
        SetRowEnabled(m_fields[row], kLimitRows[row].project ? projectLimits : limits);
}

void LimitFields::Load(const RegisterSettings& settings)
{
    // SetBits takes the type too, so a new number format also changes how the limits are shown.
    for (std::size_t row = 0; row < m_fields.size(); ++row)
        m_fields[row]->SetBits(settings.GetNumberType(), settings.limits.*kLimitRows[row].limit);
}

} // namespace pelmo
