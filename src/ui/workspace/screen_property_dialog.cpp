/*
 * Edits four properties of the current screen through widgets that are filled once, when the
 * dialog is built. OnOK takes them back in two stages, first the checks and then a single
 * EditScreen, so nothing is stored from a dialog that holds a refused value. The screen's number
 * is shown as a label and cannot be changed here.
 */
#include "ui/workspace/screen_property_dialog.h"

#include "core/model/edit/screens.h"
#include "ui/widgets/choice_controls.h"
#include "ui/workspace/screen_dialog_fields.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace pelmo {

CScreenPropertyDlg::CScreenPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : OkCancelDialog("Screen Property", parent),
      m_document(document),
      m_description(new ScreenDescriptionField(document.GetCurScreen().description)),
      m_upScreen(new ScreenNumberField("upScreen", document.GetCurScreen().upScreen)),
      m_downScreen(new ScreenNumberField("downScreen", document.GetCurScreen().downScreen)),
      m_port(new PortRadios)
{
    auto* number = new QLabel("Screen Num:" + QString::number(document.GetCurScreen().number));
    number->setObjectName("screenNumber");
    m_port->SetValue(document.GetCurScreen().port);
    auto* option = new QGroupBox("Option");
    (new QVBoxLayout(option))->addWidget(m_port);

    auto* form = new QFormLayout;
    form->addRow(number);
    form->addRow("&Screen Description:", m_description);
    form->addRow("'&Up'Key To Screen:", m_upScreen);
    form->addRow("'&Down'Key To Screen:", m_downScreen);
    form->addRow(option);
    SetContents(form);
    m_description->selectAll();
}

void CScreenPropertyDlg::OnOK()
{
    // The checks have to precede the edit: the fields accept more than a screen can hold, and a
    // refusal after it would come too late to keep the old values.
    RequireShortDescription(m_description->GetValue());
    RequireScreenNumber(m_upScreen->GetInt());
    RequireScreenNumber(m_downScreen->GetInt());
    m_document.EditScreen([this](ScreenRecord& screen) {
        screen.description = m_description->GetValue();
        screen.upScreen = m_upScreen->GetInt();
        screen.downScreen = m_downScreen->GetInt();
        screen.port = m_port->GetValue();
    });
}

} // namespace pelmo
