#pragma once

#include "core/model/document.h"
#include "core/model/edit/chief_buttons.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class IndexCombo;
class KeyFunctionField;
class PortRadios;

/// Edits a copy of the project's chief buttons, which OK writes back.
class CChiefButtonDlg : public OkCancelDialog
{
public:
    explicit CChiefButtonDlg(CRZ42TextDoc& document, QWidget* parent = nullptr);

private:
    QLayout* MakeKeyRow();
    QWidget* MakePropertyBox();

    void OnOK() override;
    void OnNewButton();
    void OnDeleteButton();
    void ShowButton();

    CRZ42TextDoc& m_document;
    ChiefButtonList m_buttons;
    IndexCombo* m_key = nullptr;
    QWidget* m_properties = nullptr;
    KeyFunctionField* m_function = nullptr;
    PortRadios* m_port = nullptr;
};

} // namespace pelmo
