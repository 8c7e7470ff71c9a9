/*
 * Builds the pane for a static text element, with its place, its look and one field for the
 * content.
 */
#include "ui/pages/text_property_dlg.h"

#include "core/model/edit/text_rules.h"
#include "ui/widgets/text_field.h"

namespace pelmo {

CTextPropertyDlg::CTextPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ElementPane(document, "Text Property", parent)
{
    AddCoordinates();
    AddGroup("Speciality");
    AddCheck("&Double", &CTextElement::IsDoubleSize, ChangeTextDouble);
    AddCheck("&Reverse", &CTextElement::IsReverse, &CTextElement::SetReverse);

    AddColumn();
    AddGroup("Text");
    auto* text = AddRow("Text &Content:", new TextField("textContent", 0));
    text->setMinimumWidth(280);
    // The 0 above is a placeholder. The byte limit depends on the element, so each load sets it.
    OnLoad([text](const CTextElement& element) { text->SetMaxBytes(MaxTextBytes(element)); });
    Bind(text, &CTextElement::GetText, ChangeStaticText);
}

} // namespace pelmo
