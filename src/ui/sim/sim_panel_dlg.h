#pragma once

#include "core/sim/panel_display.h"

#include <QWidget>

namespace pelmo {

/// The front of the simulated panel: its display, and the keys that the mouse presses.
class CSimPanelDlg : public QWidget
{
    Q_OBJECT

public:
    /// It covers the view, and keeps doing so.
    explicit CSimPanelDlg(QWidget& view);

    const PanelDisplay& GetDisplay() const { return m_display; }
    void SetDisplay(PanelDisplay display);

signals:
    /// A press beside the keys has no key.
    void Pressed(std::optional<pelmo::PanelKeyCode> key);
    void Released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* view, QEvent* event) override;

private:
    void LetGo();

    PanelDisplay m_display;
    std::optional<PanelKeyCode> m_pressed;
};

} // namespace pelmo
