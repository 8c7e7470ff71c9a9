#include "ui/device/new_element_dialog.h"

#include "core/device/address_list_format.h"
#include "core/device/address_text.h"
#include "core/support/messages.h"
#include "platform/text.h"
#include "ui/widgets/filter_validator.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/number_field.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace pelmo {

namespace {

using Letters = FilterValidator::Letters;

constexpr int kMaxPosition = 65535;

QLineEdit* FilteredField(const QString& name, FilterValidator::Rule rule, Letters letters)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setValidator(new FilterValidator(std::move(rule), letters, field));
    return field;
}

std::string TextOf(const QLineEdit* field)
{
    return ToGbk(field->text()).value_or("");
}

bool IsNewElementName(std::string_view name)
{
    return name.size() <= ElementBatch::kMaxNameBytes && IsElementNameText(name);
}

} // namespace

CNewElementDlg::CNewElementDlg(const std::vector<ElementGroup>& groups, std::size_t groupIndex,
                               QWidget* parent)
    : OkCancelDialog("New Element", parent),
      m_groups(groups),
      m_group(new IndexCombo("group")),
      m_name(FilteredField("elementName", IsNewElementName, Letters::AsTyped)),
      m_note(new QLabel),
      m_address(FilteredField("address", IsAddressFieldText, Letters::UpperCase)),
      m_position(new NumberField("position", 0, kMaxPosition)),
      m_batchNew(new CheckField("batchNew", "&Batch New")),
      m_batchBox(new QGroupBox("Batch New Set")),
      m_base(new RadioGroup<int>("base", {{8, "OCTAL"}, {10, "DECIMALIST"}, {16, "HEX"}},
                                 Qt::Horizontal)),
      m_startNumber(FilteredField(
          "startNumber",
          [this](const std::string& text) {
              return DigitsToInt(text, m_numbering.base).has_value();
          },
          Letters::UpperCase)),
      m_amount(new NumberField("amount", 0, BatchNumbering::kMaxAmount)),
      m_interval(new NumberField("interval", 1, kMaxAddress))
{
    CreateLayout();

    QStringList names;
    for (const ElementGroup& group : groups)
        names.append(FromGbk(group.name));
    m_group->SetTexts(names);
    m_group->SetIndex(static_cast<int>(groupIndex));
    m_position->SetValue(std::ssize(groups[groupIndex].items));
    m_interval->SetStepCeiling(BatchNumbering::kUsualMaxInterval);
    OnBatchNew();
    m_name->setFocus();

    connect(m_batchNew, &CheckField::Changed, this, &CNewElementDlg::OnBatchNew);
    connect(m_base, &IndexRadios::Changed, this, &CNewElementDlg::OnBaseChange);
    connect(m_startNumber, &QLineEdit::textEdited, this, &CNewElementDlg::OnNumberingChange);
    connect(m_amount, &NumberField::Changed, this, &CNewElementDlg::OnNumberingChange);
    connect(m_interval, &NumberField::Changed, this, &CNewElementDlg::OnNumberingChange);
}

ElementBatch CNewElementDlg::GetBatch() const
{
    return {.groupName = m_groups[m_group->GetIndex()].name,
            .name = TextOf(m_name),
            .addressText = TextOf(m_address),
            .position = static_cast<std::size_t>(m_position->GetValue()),
            .numbering = m_batchNew->GetValue() ? std::optional(m_numbering) : std::nullopt};
}

void CNewElementDlg::OnOK()
{
    BuildElements(m_groups[m_group->GetIndex()], GetBatch());
}

void CNewElementDlg::CreateLayout()
{
    m_note->setObjectName("note");
    FillBatchBox();
    auto* form = new QFormLayout;
    form->addRow("Element &Group:", m_group);
    form->addRow("Element &Name:", m_name);
    form->addRow(QString(), m_note);
    form->addRow("&Address(0x):", m_address);
    form->addRow("&Position:After Number:", m_position);
    form->addRow(m_batchNew);
    form->addRow(m_batchBox);
    SetContents(form);
}

void CNewElementDlg::FillBatchBox()
{
    auto* form = new QFormLayout(m_batchBox);
    form->addRow("Element Number &Type", m_base);
    form->addRow("&Start Element Name Number", m_startNumber);
    form->addRow("New Element A&mount", m_amount);
    form->addRow("Address &Interval", m_interval);
}

void CNewElementDlg::OnBatchNew()
{
    const bool batch = m_batchNew->GetValue();
    m_note->setText(batch ? "Note:Name Without Number" : "Note:Full Element Name");
    m_batchBox->setEnabled(batch);
    m_numbering.startText.clear();
    ShowNumbering();
}

void CNewElementDlg::OnBaseChange()
{
    m_numbering.SetBase(m_base->GetValue());
    ShowNumbering();
}

void CNewElementDlg::OnNumberingChange()
{
    const BatchNumbering numbering{m_numbering.base, TextOf(m_startNumber), m_amount->GetInt(),
                                   m_interval->GetInt()};
    if (numbering.Fits()) {
        m_numbering = numbering;
        return;
    }
    ShowNumbering();
    ShowError(this, msg::kBatchTooLong);
}

void CNewElementDlg::ShowNumbering()
{
    m_base->SetValue(m_numbering.base);
    m_startNumber->setText(FromGbk(m_numbering.startText));
    m_amount->SetValue(m_numbering.amount);
    m_interval->SetValue(m_numbering.addressInterval);
}

} // namespace pelmo
