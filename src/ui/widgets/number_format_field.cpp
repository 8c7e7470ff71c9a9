/*
 * Offers a NumberFormat either as three list choices or as two radio buttons with a check box. In
 * the second form the controls themselves hold the state, and NumberMode translates between them
 * and the format.
 */
#include "ui/widgets/number_format_field.h"

#include "core/model/element/number_mode.h"

#include <QVBoxLayout>

namespace pelmo {

Choices<NumberFormat> NumberFormatChoices()
{
    return {{NumberFormat::Hex, "HEX"},
            {NumberFormat::Unsigned, "UNSIGNED"},
            {NumberFormat::Signed, "SIGNED"}};
}

NumberFormatField::NumberFormatField(QWidget* parent)
    : QWidget(parent),
      m_hex(new RadioGroup<bool>("base", {{true, "HEX/BCD"}, {false, "DECIMALIST"}}, Qt::Vertical,
                                 this)),
      m_signed(new CheckField("signed", "SIGNED", this))
{
    setObjectName("format");
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins({});
    box->addWidget(m_hex);
    box->addWidget(m_signed);

    connect(m_hex, &IndexRadios::Changed, this, &NumberFormatField::OnChange);
    connect(m_signed, &CheckField::Changed, this, &NumberFormatField::OnChange);
}

void NumberFormatField::SetValue(NumberFormat format)
{
    const NumberMode mode = NumberMode::Of(format);
    m_hex->SetValue(mode.hex);
    m_signed->SetValue(mode.isSigned);
    m_signed->setEnabled(!mode.hex);
}

NumberFormat NumberFormatField::GetValue() const
{
    return NumberMode{m_hex->GetValue(), m_signed->GetValue()}.Format();
}

void NumberFormatField::OnChange()
{
    // Reading the format and loading it again brings both controls in line with it and updates
    // whether the sign can be chosen. This comes before the signal, so listeners find the settled
    // state.
    SetValue(GetValue());
    emit Changed();
}

} // namespace pelmo
