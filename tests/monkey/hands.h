#pragma once

#include <QWidget>

/// Input that enters through a widget's window, as the window system's does: Qt itself decides
/// about focus, shortcuts, popups and modality. Any of it may run a modal dialog, or destroy the
/// widget.
namespace pelmo::test::hands {

/// Delivers the events that are waiting, and paints.
void Settle();
/// Gives a window the keyboard, as a window manager would.
void Activate(QWidget& window);

void Click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void DoubleClick(QWidget& widget, QPoint point);
/// Presses at the first point and lets go at the last. `meanwhile` runs after each move.
void Drag(QWidget& widget, const QList<QPoint>& path, const std::function<void()>& meanwhile);
void Press(QWidget& window, QKeyCombination key);
void Type(QWidget& window, const QString& text);
/// Gives a command from its menu or its toolbar. False when the menu does not offer it.
bool Give(QAction& command);

/// The enabled commands of a window's menus and toolbars.
QList<QAction*> CommandsOf(const QWidget& window);
/// The visible and enabled controls of a window, or of a part of it.
QList<QWidget*> ControlsOf(const QWidget& part);

} // namespace pelmo::test::hands
