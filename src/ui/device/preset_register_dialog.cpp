#include "ui/device/preset_register_dialog.h"

#include "core/device/device_files.h"
#include "core/device/register_presets.h"
#include "core/model/edit/binding.h"
#include "core/support/messages.h"
#include "ui/widgets/binding_picker.h"
#include "ui/widgets/form_rows.h"
#include "ui/widgets/number_format_field.h"
#include "ui/widgets/register_fields.h"

#include <QFormLayout>
#include <QGroupBox>

namespace pelmo {

CPresetRegisterDlg::CPresetRegisterDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Preset Register", parent),
      m_document(document),
      m_presets(document.GetDevice().m_presetRegisters),
      m_binding(new BindingPicker(document.GetDevice(),
                                  {.widths = {ElementWidth::Word, ElementWidth::Dword},
                                   .typeLabel = "Ty&pe:",
                                   .groupLabel = "&GroupName:"})),
      m_registerCount(new NumberField("registerNum", 1, 2)),
      m_format(new ChoiceCombo<NumberFormat>("mode", NumberFormatChoices())),
      m_digits(new DigitFields),
      m_limits(new LimitFields)
{
    LayOut();
    m_binding->SetValue(FirstBinding(document.GetAddressList(), ElementWidth::Word));
    ShowPreset();

    connect(m_binding, &BindingPicker::Changed, this, &CPresetRegisterDlg::OnBindingChange);
    connect(m_registerCount, &NumberField::Changed, this,
            &CPresetRegisterDlg::OnRegisterCountChange);
    connect(m_format, &IndexCombo::Changed, this, &CPresetRegisterDlg::OnModeSelChange);
    connect(m_digits, &RegisterFields::Changed, this,
            [this] { ShowSettings(m_digits->GetValue()); });
    connect(m_limits, &RegisterFields::Changed, this,
            [this] { ShowSettings(m_limits->GetValue()); });

    // These two count as changes of the project even when the dialog is cancelled.
    const auto setModified = [this] { m_document.SetModified(); };
    connect(m_binding, &BindingPicker::ElementChosen, this, setModified);
    connect(m_limits, &RegisterFields::Changed, this, setModified);
}

void CPresetRegisterDlg::LayOut()
{
    auto* box = new QGroupBox("Preset Register", this);
    auto* columns = new QHBoxLayout(box);

    auto* address = new QWidget;
    auto* form = new QFormLayout(address);
    form->addRow(m_binding);
    form->addRow("&Register Num:", m_registerCount);
    form->addRow("&Mode:", m_format);
    AlignLabels(*address);
    columns->addWidget(address);

    auto* settings = new QVBoxLayout;
    columns->addLayout(settings);
    settings->addWidget(Boxed("Register Property", m_digits));
    settings->addWidget(Boxed("&Limit Set", m_limits));

    auto* contents = new QVBoxLayout;
    contents->addWidget(box);
    SetContents(contents);
}

void CPresetRegisterDlg::OnBindingChange()
{
    StoreShownPreset();
    ShowPreset();
}

void CPresetRegisterDlg::OnRegisterCountChange()
{
    m_settings.ChangeRegisterCount(m_registerCount->GetInt(), kPresetConversions);
    ShowSettings(m_settings);
}

void CPresetRegisterDlg::OnModeSelChange()
{
    m_settings.ChangeFormat(m_format->GetValue(), kPresetConversions);
    ShowSettings(m_settings);
}

void CPresetRegisterDlg::OnOK()
{
    if (m_shown.groupName.empty() || m_shown.elementName.empty())
        throw Error(msg::kGroupOrElementEmpty);
    StoreShownPreset();
    WritePresetRegisterFile(m_document.GetFiles(), m_document.GetDevice().m_deviceName, m_presets);
    m_document.EditTables(
        [this](Project& project) { project.m_device.m_presetRegisters = m_presets; });
}

void CPresetRegisterDlg::StoreShownPreset()
{
    StorePreset(m_presets, m_shown, m_document.GetAddressList(), m_settings);
}

void CPresetRegisterDlg::ShowPreset()
{
    const AddressList& list = m_document.GetAddressList();
    m_shown = m_binding->GetValue();
    m_registerCount->SetRange(1, GetMaxRegisterCount(list, m_shown));
    ShowSettings(GetPresetSettings(m_presets, m_shown, list));
}

void CPresetRegisterDlg::ShowSettings(const RegisterSettings& settings)
{
    m_settings = settings;
    m_registerCount->SetValue(settings.registerCount);
    m_format->SetValue(settings.format);
    m_digits->SetValue(settings);
    m_limits->SetValue(settings);
}

} // namespace pelmo
