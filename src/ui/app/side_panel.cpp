/*
 * Builds the fixed-width bar at the side of the window: a border, a painted gripper and one child
 * below it. The base class leaves the room that CSidePanel paints in.
 */
#include "ui/app/side_panel.h"

#include <QPainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace pelmo {

namespace {

constexpr int kGripperSize = 12;
constexpr int kGripperLine = 3;

} // namespace

CSidePanelBase::CSidePanelBase(const QString& title, int width, int band, QWidget* child)
{
    setObjectName("sidePanel");
    setWindowTitle(title);
    setAccessibleName(title);
    setFixedWidth(width);
    auto* layout = new QVBoxLayout(this);
    // With the gripper's band of 12, the child starts 5 + 12 = 17 pixels down.
    layout->setContentsMargins(kBorder, kBorder + band, kBorder, kBorder);
    layout->addWidget(child);
}

CSidePanel::CSidePanel(const QString& title, int width, QWidget* child)
    : CSidePanelBase(title, width, kGripperSize, child)
{
}

void CSidePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintGripper(painter);
}

void CSidePanel::PaintGripper(QPainter& painter) const
{
    // The inset is 6, so a panel 120 wide gets lines of 108, at heights 6 and 9. They end above
    // the child.
    const int inset = kBorder + 1;
    const QRect line(inset, inset, width() - 2 * inset, kGripperLine);
    qDrawShadePanel(&painter, line, palette());
    qDrawShadePanel(&painter, line.translated(0, kGripperLine), palette());
}

CSidePanelTabs::CSidePanelTabs(QWidget* projectTree)
{
    setObjectName("sidePanelTabs");
    setFocusPolicy(Qt::NoFocus);
    addTab(projectTree, "Project");
}

} // namespace pelmo
