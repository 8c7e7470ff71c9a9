#include "ui/pages/screen_property_pane.h"

#include "ui/widgets/text_field.h"

namespace pelmo {

CScreenPropertyPane::CScreenPropertyPane(CRZ42TextDoc& document, QWidget* parent)
    : BoundPane(document, "Screen Property", parent)
{
    QGroupBox* box = AddGroup("Screen");
    OnLoad([box](const ScreenRecord& screen) {
        box->setTitle("Screen Num:" + QString::number(screen.number));
    });
    auto* description =
        AddRow("&Screen Description:", new TextField("screenDescription", kMaxDescriptionBytes));
    description->setMinimumWidth(220);
    Bind(description, &ScreenRecord::description, Assign(&ScreenRecord::description));
    AddNumber("'&Up'Key To Screen:", 1, kMaxScreenNumber, &ScreenRecord::upScreen,
              Assign(&ScreenRecord::upScreen));
    AddNumber("'&Down'Key To Screen:", 1, kMaxScreenNumber, &ScreenRecord::downScreen,
              Assign(&ScreenRecord::downScreen));

    AddColumn();
    AddGroup("&Port");
    Bind(AddRow({}, new PortRadios(Qt::Vertical)), &ScreenRecord::port,
         Assign(&ScreenRecord::port));
}

const ScreenRecord* CScreenPropertyPane::GetSubject() const
{
    return &GetDocument().GetCurScreen();
}

void CScreenPropertyPane::EditSubject(const std::function<void(ScreenRecord&)>& edit)
{
    GetDocument().EditScreen(edit);
}

} // namespace pelmo
