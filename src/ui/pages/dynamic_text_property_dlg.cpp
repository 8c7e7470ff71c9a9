/*
 * Builds the pane for a text element whose content is a list of value rows. Each control is bound
 * to a getter and a setter of the element, so the pane itself stores no values. Beginning to edit
 * a row's content also shows that row on the canvas as a preview.
 */
#include "ui/pages/dynamic_text_property_dlg.h"

#include "core/model/edit/dynamic_text_rules.h"
#include "core/model/edit/text_rules.h"
#include "ui/widgets/value_list.h"

namespace pelmo {

CDynamicTextPropertyDlg::CDynamicTextPropertyDlg(CRZ42TextDoc& document, QWidget* parent)
    : ElementPane(document, "Dynamic Text Property", parent)
{
    AddCoordinates();
    AddGroup("Speciality");
    AddCheck("&Double", &CTextElement::IsDoubleSize, ChangeTextDouble);
    AddCheck("&Reverse", &CTextElement::IsReverse, &CTextElement::SetReverse);

    AddColumn();
    AddGroup("Coil");
    AddBinding({.widths = {ElementWidth::Bit, ElementWidth::Word}},
               [&document](CTextElement& text, const DeviceBinding& binding) {
                   ChangeBinding(text, binding, document.GetDevice());
               });
    AddStationId();
    AddMode(&CTextElement::SetNumberFormat);

    AddWideColumn();
    AddGroup("&Show Text");
    AddValueList();
}

void CDynamicTextPropertyDlg::AddValueList()
{
    auto* list = AddRow({}, new CValueListCtrl(kMaxDynamicTextRows));
    // Loaders run in the order they were added, so this one comes before Bind: the list has its
    // format and byte limit before any later loader fills in the rows.
    OnLoad([list](const CTextElement& text) {
        list->SetFormat(text.GetNumberFormat());
        list->SetMaxContentBytes(MaxTextBytes(text));
    });
    Bind(list, GetValueRows, ChangeValueRows);
    connect(list, &EditTable::EditBegan, this, [this](int row, int column) {
        if (column == CValueListCtrl::kContent)
            ShowOnCanvas(row);
    });
}

void CDynamicTextPropertyDlg::ShowOnCanvas(std::size_t row)
{
    const CScreenElement* active = GetSubject();
    GetDocument().PreviewScreen([&](ScreenRecord& screen) {
        for (ElementRef& element : screen.elements) {
            // The element is found by its address and not by its content, as two texts on a screen
            // may be equal.
            if (&*element == active)
                element.As<CTextElement>()->SetShownItem(row);
        }
    });
}

} // namespace pelmo
