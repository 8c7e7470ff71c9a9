#pragma once

#include "core/model/document.h"
#include "ui/widgets/ok_cancel_dialog.h"

namespace pelmo {

class NumberField;
class TextField;

/// Asks for the number and the description of a screen that New Screen or Copy Screen adds.
class CNewScreenDlg : public OkCancelDialog
{
public:
    using AddScreen = void (*)(Project& project, int number, std::string description);

    CNewScreenDlg(CRZ42TextDoc& document, const QString& caption, AddScreen add, QWidget* parent);

private:
    void OnOK() override;
    void OfferDescription();

    CRZ42TextDoc& m_document;
    AddScreen m_add;
    NumberField* m_number;
    TextField* m_description;
};

} // namespace pelmo
