#pragma once

#include <QTabWidget>

namespace pelmo {

/// A bar that keeps its own width, whatever it holds, and fills its inside with one window.
class CSidePanelBase : public QWidget
{
protected:
    static constexpr int kBorder = 5;

    /// `band` is the room that is left above the child, besides the border.
    CSidePanelBase(const QString& title, int width, int band, QWidget* child);
};

/// The bar with a gripper along its top. It cannot be moved, sized or closed.
class CSidePanel : public CSidePanelBase
{
public:
    CSidePanel(const QString& title, int width, QWidget* child);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintGripper(QPainter& painter) const;
};

/// The side panel's one tab, "Project".
class CSidePanelTabs : public QTabWidget
{
public:
    explicit CSidePanelTabs(QWidget* projectTree);
};

} // namespace pelmo
