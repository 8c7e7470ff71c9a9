/*
 * Builds the pane for the current screen: its description, the screens that the up and down keys
 * lead to, and its port. The subject is a ScreenRecord and not an element, so edits go through
 * EditScreen.
 */
#include "ui/pages/screen_property_pane.h"

#include "core/support/messages.h"

#include "ui/widgets/text_field.h"

namespace pelmo {

CScreenPropertyPane::CScreenPropertyPane(CRZ42TextDoc& document, QWidget* parent)
    : BoundPane(document, "Screen Property", parent)
{
    QGroupBox* box = AddGroup("Screen");
    // The number has no control of its own. It stands in the box's title, which is therefore set
    // again at each load.
    OnLoad([box](const ScreenRecord& screen) {
        box->setTitle("Screen Num:" + QString::number(screen.number));
    });
    auto* description =
        AddRow("&Screen Description:", new TextField("screenDescription", kMaxDescriptionBytes));
    description->setMinimumWidth(220);
    Bind(description, &ScreenRecord::description, Assign(&ScreenRecord::description));
    const auto addLink = [this](const QString& label, int ScreenRecord::*link) {
        AddNumber(label, 1, kMaxScreenNumber, link, Assign(link))
            ->SetRangeMessage(msg::kScreenNumberRange);
    };
    addLink("'&Up'Key To Screen:", &ScreenRecord::upScreen);
    addLink("'&Down'Key To Screen:", &ScreenRecord::downScreen);

    AddColumn();
    AddGroup("&Port");
    Bind(AddRow({}, new PortRadios(Qt::Vertical)), &ScreenRecord::port,
         Assign(&ScreenRecord::port));
}

const ScreenRecord* CScreenPropertyPane::GetSubject() const
{
    // Not null, unlike in the element panes, since the document returns a reference.
    return &GetDocument().GetCurScreen();
}

void CScreenPropertyPane::EditSubject(const std::function<void(ScreenRecord&)>& edit)
{
    GetDocument().EditScreen(edit);
}

} // namespace pelmo
