/*
 * Lays the simulated panel over its view and turns left mouse presses into the signals Pressed and
 * Released. The held key in m_pressed links them: mousePressEvent sets it, paintEvent draws it
 * sunk, and LetGo clears it when the button, the focus or the window is lost.
 */
#include "ui/sim/sim_panel_dlg.h"

#include "platform/painter_surface.h"
#include "ui/sim/keypad_face.h"

#include <QMouseEvent>

namespace pelmo {

CSimPanelDlg::CSimPanelDlg(QWidget& view) : QWidget(&view)
{
    setObjectName("keypad");
    setFocusPolicy(Qt::ClickFocus);
    // Qt then no longer clears the background, so paintEvent has to cover the widget itself, hence
    // its white fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(view.size());
    view.installEventFilter(this);
}

void CSimPanelDlg::SetDisplay(PanelDisplay display)
{
    m_display = std::move(display);
    update(kDisplayRect);
}

void CSimPanelDlg::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // A repaint that lies within the display, as SetDisplay requests, leaves the keys untouched.
    if (!kDisplayRect.contains(event->rect())) {
        painter.fillRect(rect(), Qt::white);
        DrawKeypadFace(painter, m_pressed);
    }
    painter.setClipRect(kDisplayRect);
    painter.translate(kDisplayRect.topLeft());
    PainterSurface surface(painter);
    m_display.Draw(surface, {kDisplayRect.width(), kDisplayRect.height()},
                   std::chrono::steady_clock::now());
}

void CSimPanelDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = KeyAt(event->position().toPoint());
    update();
    emit Pressed(m_pressed);
}

void CSimPanelDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        LetGo();
}

bool CSimPanelDlg::event(QEvent* event)
{
    // A menu or a dialog that opens takes the release, and a momentary key would stay down.
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut || type == QEvent::WindowBlocked || type == QEvent::Hide)
        LetGo();
    return QWidget::event(event);
}

bool CSimPanelDlg::eventFilter(QObject* view, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        resize(parentWidget()->size());
    return QWidget::eventFilter(view, event);
}

void CSimPanelDlg::LetGo()
{
    // Several events can end the same press, and this lets only the first emit Released.
    if (!m_pressed)
        return;
    m_pressed.reset();
    update();
    emit Released();
}

} // namespace pelmo
