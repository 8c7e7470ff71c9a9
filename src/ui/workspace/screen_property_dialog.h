#pragma once

#include "core/model/document.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class NumberField;
class PortRadios;
class TextField;

/// Edits the current screen's description, links and port. It writes nothing until OK.
class CScreenPropertyDlg : public OkCancelDialog
{
public:
    CScreenPropertyDlg(CRZ42TextDoc& document, QWidget* parent);

private:
    void OnOK() override;

    CRZ42TextDoc& m_document;
    TextField* m_description;
    NumberField* m_upScreen;
    NumberField* m_downScreen;
    PortRadios* m_port;
};

} // namespace pelmo
