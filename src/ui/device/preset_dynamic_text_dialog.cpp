#include "ui/device/preset_dynamic_text_dialog.h"

#include "core/device/device_files.h"
#include "core/model/edit/binding.h"
#include "core/support/messages.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/number_format_field.h"
#include "ui/widgets/value_list.h"

#include <QFormLayout>

namespace pelmo {

CPresetDynamicTextDlg::CPresetDynamicTextDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Preset Dynamic Text", parent),
      m_document(document),
      m_presets(document.GetDevice().m_presetDynamicTexts),
      m_picker(new BindingPicker(
          document.GetDevice(),
          {.widths = {ElementWidth::Bit, ElementWidth::Word}, .typeLabel = "Ty&pe:"})),
      m_mode(new ChoiceCombo<NumberFormat>("mode", NumberFormatChoices())),
      m_list(new CValueListCtrl(TextPresetDraft::kRows))
{
    m_list->setMinimumSize(380, 300);
    auto* form = new QFormLayout;
    form->addRow(m_picker);
    form->addRow("&Mode:", m_mode);
    form->addRow(m_list);
    SetContents(form);
    AlignLabels(*this);

    m_picker->SetValue(FirstBinding(document.GetAddressList(), ElementWidth::Bit));
    ShowPreset();

    const auto touch = [this] { m_listTouched = true; };
    connect(m_picker, &BindingPicker::Changed, this, &CPresetDynamicTextDlg::ShowPreset);
    connect(m_picker, &BindingPicker::ElementChosen, this, [this] { m_document.SetModified(); });
    connect(m_mode, &IndexCombo::Changed, this, &CPresetDynamicTextDlg::OnModeChange);
    connect(m_list, &CValueListCtrl::Changed, this, &CPresetDynamicTextDlg::StorePreset);
    connect(m_list, &EditTable::EditBegan, this, touch);
    connect(m_list, &EditTable::pressed, this, touch);
}

void CPresetDynamicTextDlg::ShowPreset()
{
    m_draft = DraftTextPreset(m_presets, m_picker->GetValue(), m_document.GetAddressList());
    m_mode->SetValue(m_draft.mode);
    m_list->SetFormat(m_draft.mode);
    m_list->SetValue(m_draft.rows);
}

void CPresetDynamicTextDlg::StorePreset()
{
    m_draft.mode = m_mode->GetValue();
    m_draft.rows = m_list->GetValue();
    StoreTextPreset(m_presets, m_picker->GetValue(), m_document.GetAddressList(), m_draft);
}

void CPresetDynamicTextDlg::OnModeChange()
{
    m_list->SetFormat(m_mode->GetValue());
    StorePreset();
}

void CPresetDynamicTextDlg::OnOK()
{
    if (!m_listTouched)
        return;
    if (m_picker->GetValue().elementName.empty())
        throw Error(msg::kGroupOrElementEmpty);
    WritePresetDynamicTextFile(m_document.GetFiles(), m_document.GetDevice().m_deviceName,
                               m_presets);
    m_document.EditTables(
        [this](Project& project) { project.m_device.m_presetDynamicTexts = m_presets; });
}

} // namespace pelmo
