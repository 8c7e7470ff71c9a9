#pragma once

#include "core/device/register_settings.h"
#include "core/model/document.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class BindingPicker;
class DigitFields;
class LimitFields;
class NumberField;

/// Edits the device's register presets, one address at a time, in a copy that OK writes back.
class CPresetRegisterDlg : public OkCancelDialog
{
public:
    explicit CPresetRegisterDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    void LayOut();
    void OnBindingChange();
    void OnRegisterCountChange();
    void OnModeSelChange();
    void OnOK() override;

    void StoreShownPreset();
    void ShowPreset();
    void ShowSettings(const RegisterSettings& settings);

    CRZ42TextDoc& m_document;
    std::vector<PresetRegister> m_presets;
    /// The address whose settings the fields hold.
    DeviceBinding m_shown;
    RegisterSettings m_settings;

    BindingPicker* m_binding;
    NumberField* m_registerCount;
    ChoiceCombo<NumberFormat>* m_format;
    DigitFields* m_digits;
    LimitFields* m_limits;
};

} // namespace pelmo
