#include "ui/device/new_element_group_dialog.h"

#include "core/device/address_list_format.h"
#include "core/device/new_group.h"
#include "platform/text.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/number_field.h"
#include "ui/widgets/text_field.h"

#include <QFormLayout>
#include <QGroupBox>

namespace pelmo {

namespace {

constexpr char kCoilQuestion[] =
    "Whether or not having communication command of reading and writing coil";

Choices<ElementWidth> Widths()
{
    Choices<ElementWidth> widths;
    for (const ElementWidth width : {ElementWidth::Bit, ElementWidth::Word, ElementWidth::Dword})
        widths.push_back({width, FromGbk(TypeText(width))});
    return widths;
}

} // namespace

CNewElementGroupDlg::CNewElementGroupDlg(const std::vector<ElementGroup>& groups, QWidget* parent)
    : OkCancelDialog("New Element Group", parent),
      m_groups(groups),
      m_name(new TextField("groupName", kMaxListNameBytes, ";")),
      m_width(new ChoiceCombo<ElementWidth>("elementProperty", Widths())),
      m_coilCommands(new RadioGroup<bool>(
          "coilCommands",
          {{true, "Yes(Having communication command of reading and writing coil)"},
           {false, "No(Having not communication command of reading and writing coil)"}},
          Qt::Vertical)),
      m_bitSingleWrite(new CheckField("bitSingleWrite", "Write a single register (06H)")),
      m_wordSingleWrite(
          new RadioGroup<bool>("wordSingleWrite",
                               {{true, "Yes(it is supportive to write a single register)"},
                                {false, "No(it's not supportive to write single register)"}},
                               Qt::Vertical)),
      m_commandBox(new QGroupBox),
      m_interval(new NumberField("interval", 1, 2))
{
    auto* commands = new QVBoxLayout(m_commandBox);
    commands->addWidget(m_coilCommands);
    commands->addWidget(m_bitSingleWrite);
    commands->addWidget(m_wordSingleWrite);

    auto* form = new QFormLayout;
    form->addRow("Element Group &Name:", m_name);
    form->addRow("Element &Property:", m_width);
    form->addRow(m_commandBox);
    form->addRow("&Interval of 32Bit Register:", m_interval);
    SetContents(form);

    m_width->SetValue(ElementWidth::Bit);
    m_interval->SetValue(GroupOptions().dwordInterval);
    OnElementPropertyChange();
    // The dialog keeps its size when the box shows the shorter question.
    m_commandBox->setMinimumSize(
        m_commandBox->sizeHint().expandedTo(m_commandBox->minimumSizeHint()));
    connect(m_width, &IndexCombo::Changed, this, &CNewElementGroupDlg::OnElementPropertyChange);
}

void CNewElementGroupDlg::OnOK()
{
    const ElementWidth width = m_width->GetValue();
    const GroupOptions options{.name = m_name->GetValue(),
                               .width = width,
                               .coilCommands = m_coilCommands->GetValue(),
                               .singleWrite = width == ElementWidth::Word
                                                  ? m_wordSingleWrite->GetValue()
                                                  : m_bitSingleWrite->GetValue(),
                               .dwordInterval = m_interval->GetInt()};
    m_group = BuildGroup(m_groups, options);
}

void CNewElementGroupDlg::OnElementPropertyChange()
{
    const bool word = m_width->GetValue() == ElementWidth::Word;
    const bool dword = m_width->GetValue() == ElementWidth::Dword;
    m_coilCommands->SetValue(true);
    m_wordSingleWrite->SetValue(false);
    m_commandBox->setTitle(word ? "" : kCoilQuestion);
    m_commandBox->setEnabled(!dword);
    m_coilCommands->setHidden(word);
    m_bitSingleWrite->setHidden(word);
    m_wordSingleWrite->setHidden(!word);
    SetRowEnabled(m_interval, dword);
}

} // namespace pelmo
