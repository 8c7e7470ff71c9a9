#pragma once

#include "core/model/document.h"
#include "core/model/edit/text_presets.h"
#include "ui/widgets/choice_controls.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class BindingPicker;
class CValueListCtrl;

/// Edits a copy of the device's preset dynamic texts, one address at a time. OK writes their file
/// and hands them to the document, unless the list was never touched.
class CPresetDynamicTextDlg : public OkCancelDialog
{
public:
    explicit CPresetDynamicTextDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    void ShowPreset();
    void StorePreset();
    void OnModeChange();
    void OnOK() override;

    CRZ42TextDoc& m_document;
    TextPresets m_presets;
    TextPresetDraft m_draft;
    bool m_listTouched = false;
    BindingPicker* m_picker;
    ChoiceCombo<NumberFormat>* m_mode;
    CValueListCtrl* m_list;
};

} // namespace pelmo
