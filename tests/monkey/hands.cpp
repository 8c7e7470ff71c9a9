/*
 * Sends mouse and key events to a widget's QWindow, and finds the commands and controls that such
 * input can reach. The mouse functions convert their point with Reach, which may scroll first, and
 * then send through Target, which drops the event once the window is hidden or gone. Settle is
 * what lets the consequences, deletions included, take effect between inputs.
 */
#include "monkey/hands.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QWindow>

namespace pelmo::test::hands {

namespace {

/// Scrolls the point into view, and gives it in the coordinates of the widget's window.
QPoint Reach(QWidget& widget, QPoint point)
{
    // Goes outwards through nested scroll areas. A viewport lies between the contents and their
    // area, so an area is found when outer is its viewport.
    for (QWidget* outer = &widget; !outer->isWindow(); outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer->parentWidget()))
            area->ensureWidgetVisible(&widget);
    }
    // To Qt Test the point (0, 0) means the centre.
    const QPoint inWindow = widget.mapTo(widget.window(), point);
    return inWindow.isNull() ? QPoint(1, 1) : inWindow;
}

/// Sends input to a window for as long as that is shown.
class Target
{
public:
    // Keeps only the window, since the widget may be destroyed by the first event.
    explicit Target(const QWidget& widget) : m_window(widget.window()->windowHandle()) {}

    void Mouse(QTest::MouseAction action, QPoint point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) const
    {
        if (IsShown())
            QTest::mouseEvent(action, m_window, button, modifiers, point);
    }

    void Key(QKeyCombination key, const QString& text) const
    {
        // Checked again before the release, because the press alone may close the window.
        for (const bool press : {true, false}) {
            if (IsShown())
                QTest::simulateEvent(m_window, press, key.key(), key.keyboardModifiers(), text,
                                     false);
        }
    }

private:
    bool IsShown() const { return m_window && m_window->isVisible(); }

    QPointer<QWindow> m_window;
};

} // namespace

void Settle()
{
    QApplication::processEvents();
    // Objects given to deleteLater can outlast processEvents, so they are deleted here. The second
    // pass delivers what their removal sets off.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void Activate(QWidget& window)
{
    if (QApplication::focusWindow() == window.windowHandle())
        return;
    window.activateWindow();
    // The window becomes active only once the events are delivered.
    Settle();
}

void Click(QWidget& widget, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Target(widget).Mouse(QTest::MouseClick, Reach(widget, point), button, modifiers);
}

void DoubleClick(QWidget& widget, QPoint point)
{
    Target(widget).Mouse(QTest::MouseDClick, Reach(widget, point));
}

void Drag(QWidget& widget, const QList<QPoint>& path, const std::function<void()>& meanwhile)
{
    const Target target(widget);
    // Found once, before the press, so that nothing scrolls during the drag. If (5, 5) lands at
    // (45, 65) in the window, each point moves by (40, 60). The path must not be empty.
    const QPoint offset = Reach(widget, path.front()) - path.front();
    target.Mouse(QTest::MousePress, path.front() + offset);
    for (const QPoint point : path.sliced(1)) {
        target.Mouse(QTest::MouseMove, point + offset, Qt::NoButton);
        meanwhile();
    }
    target.Mouse(QTest::MouseRelease, path.back() + offset);
}

void Press(QWidget& window, QKeyCombination key)
{
    // Other keys carry no text, so Ctrl+A cannot insert a letter.
    Target(window).Key(key, key == QKeyCombination(Qt::Key_Space) ? " " : "");
}

void Type(QWidget& window, const QString& text)
{
    const Target target(window);
    // Whole code points, so a character made of two UTF-16 units is one key press. Qt's codes for
    // Latin letters are those of the capitals: "a" is sent as Key_A with the text "a".
    for (const char32_t character : text.toUcs4())
        target.Key(static_cast<Qt::Key>(QChar::toUpper(character)),
                   QString::fromUcs4(&character, 1));
}

bool Give(QAction& command)
{
    if (auto* bar = qobject_cast<QToolBar*>(command.parent())) {
        QWidget& button = *bar->widgetForAction(&command);
        const bool offered = button.isVisible() && button.isEnabled();
        if (offered)
            Click(button, button.rect().center());
        return offered;
    }
    // Throws std::bad_cast for a command that belongs to neither a toolbar nor a menu.
    auto& menu = dynamic_cast<QMenu&>(*command.parent());
    // Opened before the command's state is read, as a menu may update its entries when it is about
    // to show.
    menu.popup(menu.parentWidget()->mapToGlobal(QPoint()));
    if (!command.isVisible() || !command.isEnabled()) {
        menu.close();
        return false;
    }
    menu.setActiveAction(&command);
    Press(menu, Qt::Key_Return);
    return true;
}

QList<QAction*> CommandsOf(const QWidget& window)
{
    QList<QAction*> commands = window.findChildren<QAction*>();
    // A menu is a window of its own, so its parent's window tells where it belongs. This also
    // drops the commands of dialogs that are children of the window.
    commands.removeIf([&](const QAction* action) {
        const auto* place = qobject_cast<QWidget*>(action->parent());
        return action->objectName().isEmpty() || !action->isEnabled() || !place ||
               !(place->inherits("QMenu") || place->inherits("QToolBar")) ||
               place->parentWidget()->window() != &window;
    });
    return commands;
}

QList<QWidget*> ControlsOf(const QWidget& part)
{
    QList<QWidget*> controls = part.findChildren<QWidget*>();
    // Tool buttons often refuse the focus, so buttons count regardless of it. Those in a toolbar
    // are left out because Give reaches them through their commands.
    controls.removeIf([&](const QWidget* widget) {
        const bool takesInput =
            widget->focusPolicy() != Qt::NoFocus || widget->inherits("QAbstractButton");
        return !takesInput || widget->window() != part.window() || !widget->isVisible() ||
               !widget->isEnabled() || widget->inherits("QScrollArea") || widget->focusProxy() ||
               qobject_cast<QToolBar*>(widget->parent());
    });
    return controls;
}

} // namespace pelmo::test::hands
