#include "ui/workspace/new_screen_dialog.h"

#include "core/model/edit/screens.h"
#include "ui/workspace/screen_dialog_fields.h"

#include <QFormLayout>

namespace pelmo {

CNewScreenDlg::CNewScreenDlg(CRZ42TextDoc& document, const QString& caption, AddScreen add,
                             QWidget* parent)
    : OkCancelDialog(caption, parent),
      m_document(document),
      m_add(add),
      m_number(new ScreenNumberField("number", LowestFreeScreenNumber(document.GetProject()))),
      m_description(new ScreenDescriptionField({}))
{
    auto* form = new QFormLayout;
    form->addRow("Screen &Num:", m_number);
    form->addRow("Screen &Description:", m_description);
    SetContents(form);
    m_number->selectAll();

    // The description follows the number until the user writes one.
    OfferDescription();
    const auto following =
        connect(m_number, &NumberField::Changed, this, &CNewScreenDlg::OfferDescription);
    connect(m_description, &TextField::Changed, this, [following] { disconnect(following); });
}

void CNewScreenDlg::OnOK()
{
    m_document.EditProject([this](Project& project) {
        m_add(project, m_number->GetInt(), m_description->GetValue());
    });
}

void CNewScreenDlg::OfferDescription()
{
    m_description->SetValue(DefaultDescription(m_number->GetInt()));
}

} // namespace pelmo
