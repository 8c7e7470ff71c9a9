/*
 * Turns rolls of the dice into input for whatever widget it is given, and keeps a journal of it.
 * Use picks a gesture by the widget's Qt class, and the gestures share the helpers for clicking,
 * typing and dragging, which pass the input on to hands. Input may open dialogs or destroy
 * widgets, so what is needed afterwards is held in a QPointer or fetched anew.
 */
#include "monkey/gestures.h"

#include "monkey/hands.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>

namespace pelmo::test {

namespace {

// Pairs on both sides of the 8-, 16- and 32-bit limits, a number too long for 64 bits, and texts
// that are no plain decimal integer.
const QStringList kNumbers =
    QString("0 1 2 -1 63 64 191 192 255 256 999 1234 9999 32767 32768 -32768 -32769 65535 65536 "
            "2147483647 2147483648 -2147483648 4294967295 4294967296 99999999999999999999 FFFF "
            "ffffffff 1f.3 1.5 007 - +")
        .split(' ');

// The last byte of "昞" in GBK is a backslash, and GBK lacks the two characters that follow it.
const QStringList kWords =
    QString("|a|Pump|D|D1|D63|M|M5|DD7|B100.3|Plc|plc| |  two  words |a;b|a=1|a:b|END:|LIST:|//|"
            "../x|a\\b|%1%s|&x|<b>x|温度|a温度温度温度温度温度温度温度|昞|ß😀|"
            "The quick brown fox jumps over the lazy dog")
        .split('|');

const QKeyCombination kKeys[] = {
    Qt::Key_Left,         Qt::Key_Right,        Qt::Key_Up,           Qt::Key_Down,
    Qt::Key_Home,         Qt::Key_End,          Qt::Key_PageUp,       Qt::Key_PageDown,
    Qt::Key_Tab,          Qt::Key_Backtab,      Qt::Key_Space,        Qt::Key_Return,
    Qt::Key_Escape,       Qt::Key_Delete,       Qt::Key_Backspace,    Qt::Key_Insert,
    Qt::Key_F2,           Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_X,
    Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::Key_S,
};

// An open popup would receive the keys instead of the focus widget, so it counts as not typing.
bool IsTyping()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && focus->testAttribute(Qt::WA_InputMethodEnabled) &&
           !QApplication::activePopupWidget();
}

} // namespace

// The classes are tested before the input method attribute, which an editable combo box can have
// as well.
void Gestures::Use(QWidget& control)
{
    const QPointer window(control.window());
    if (qobject_cast<QAbstractButton*>(&control)) {
        // Close to the left edge, where a check box or radio button has its mark; the middle of a
        // wide one may be blank and ignore the click.
        Click(control, {8, control.height() / 2});
    } else if (auto* box = qobject_cast<QComboBox*>(&control)) {
        UseCombo(*box);
    } else if (auto* list = qobject_cast<QAbstractItemView*>(&control)) {
        UseList(*list);
    } else if (control.testAttribute(Qt::WA_InputMethodEnabled)) {
        Click(control, m_dice.In(control.rect()));
        if (window && m_dice.Percent(85))
            TypeOver(*window, AnyText());
    } else {
        PointAt(control, m_dice.In(control.rect()));
    }
}

void Gestures::PointAt(QWidget& surface, QPoint point)
{
    // A single roll gives 50% clicks, 12% Ctrl+clicks, 8% right clicks and 30% drags.
    const int chance = m_dice.Below(100);
    if (chance < 50)
        Click(surface, point);
    else if (chance < 62)
        Click(surface, point, Qt::LeftButton, Qt::ControlModifier);
    else if (chance < 70)
        Click(surface, point, Qt::RightButton);
    else
        Drag(surface, point);
}

void Gestures::PressAnyKey(QWidget& window)
{
    Press(window, m_dice.OneOf(kKeys));
}

void Gestures::UsePopup(QWidget& popup)
{
    auto* menu = qobject_cast<QMenu*>(&popup);
    auto* list = popup.findChild<QAbstractItemView*>();
    if (menu && !menu->isEmpty()) {
        QAction* action = m_dice.OneOf(menu->actions());
        m_journal.Add("    choose " + action->text());
        // This only highlights the entry. The Return below carries it out, and an Escape in one
        // case out of ten leaves it.
        menu->setActiveAction(action);
    } else if (list && list->model()->rowCount() > 0) {
        const QModelIndex row = list->model()->index(m_dice.Below(list->model()->rowCount()), 0);
        m_journal.Add("    choose " + row.data().toString());
        list->setCurrentIndex(row);
    }
    const QPointer open(&popup);
    Press(popup, m_dice.Percent(90) ? Qt::Key_Return : Qt::Key_Escape);
    // A disabled entry can leave the popup open after Return, and it would then catch the input
    // meant for other widgets.
    if (open)
        open->close();
}

void Gestures::Click(QWidget& widget, QPoint point, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers)
{
    // Written before the click, so the journal names it even if the click never returns. A left
    // click with Ctrl reads "Ctrl+click at 12, 7".
    m_journal.Add(QString("    %1%2click at %3, %4")
                      .arg(modifiers ? "Ctrl+" : "", button == Qt::RightButton ? "right-" : "")
                      .arg(point.x())
                      .arg(point.y()));
    hands::Click(widget, point, button, modifiers);
}

void Gestures::Press(QWidget& window, QKeyCombination key)
{
    m_journal.Add("    press " + QKeySequence(key).toString());
    hands::Press(window, key);
}

/// Sometimes the text is left unfinished, for whatever comes next to deal with.
void Gestures::TypeOver(QWidget& window, const QString& text)
{
    // With everything selected the typed text replaces the old one; otherwise it goes in at the
    // cursor. Typing an empty text would replace nothing, so Backspace clears the field instead.
    if (IsTyping() && m_dice.Percent(80)) {
        hands::Press(window, Qt::CTRL | Qt::Key_A);
        if (text.isEmpty())
            Press(window, Qt::Key_Backspace);
    }
    m_journal.Add("    type \"" + text + "\"");
    hands::Type(window, text);
    // Half of the entries stay open, three in eight end with Tab and one in eight with Return.
    if (m_dice.Percent(50))
        Press(window, m_dice.Percent(75) ? Qt::Key_Tab : Qt::Key_Return);
}

void Gestures::UseCombo(QComboBox& box)
{
    // Keys are sent to the window and reach the widget with the focus, so the box needs it before
    // F4 can open its list.
    box.setFocus(Qt::MouseFocusReason);
    if (box.isEditable() && m_dice.Percent(30)) {
        // The count is tested first because Below(0) would divide by zero.
        const bool known = box.count() > 0 && m_dice.Percent(50);
        TypeOver(*box.window(), known ? box.itemText(m_dice.Below(box.count())) : AnyText());
        return;
    }
    Press(*box.window(), Qt::Key_F4);
    // An empty box opens no list.
    if (QWidget* popup = QApplication::activePopupWidget())
        UsePopup(*popup);
}

void Gestures::UseList(QAbstractItemView& list)
{
    const QAbstractItemModel& model = *list.model();
    QModelIndex cell;
    // The first pass starts at the invalid root and always goes in; each deeper level is entered
    // with a chance of 85%. A flat list ends after one pass, and an empty one leaves the cell
    // invalid, so the point below is taken at random.
    while (model.hasChildren(cell) && (!cell.isValid() || m_dice.Percent(85))) {
        const int row = m_dice.Below(model.rowCount(cell));
        cell = model.index(row, m_dice.Below(model.columnCount(cell)), cell);
    }
    list.scrollTo(cell);
    QWidget& viewport = *list.viewport();
    // Clipped to what is visible. A cell inside a collapsed branch has an empty rectangle.
    const QRect rect = list.visualRect(cell) & viewport.rect();
    const QPoint point = rect.isEmpty() ? m_dice.In(viewport.rect()) : rect.center();
    m_journal.Add(QString("    row %1, column %2").arg(cell.row()).arg(cell.column()));

    if (m_dice.Percent(25))
        return PointAt(viewport, point);
    if (m_dice.Percent(50)) {
        Click(viewport, point);
    } else {
        m_journal.Add("    double-click");
        hands::DoubleClick(viewport, point);
    }
    // Only some cells open an editor, so text follows only where something takes it.
    if (IsTyping())
        TypeOver(*list.window(), AnyText());
}

/// The pointer may leave the widget, and a key may be pressed on the way.
void Gestures::Drag(QWidget& surface, QPoint from)
{
    const QRect reach = surface.rect().adjusted(-30, -30, 30, 30);
    // Braces fix the order of the two rolls, so a seed gives the same path with any compiler.
    const QList<QPoint> path{from, m_dice.In(reach), m_dice.In(reach)};
    m_journal.Add(QString("    drag from %1, %2 to %3, %4")
                      .arg(from.x())
                      .arg(from.y())
                      .arg(path.back().x())
                      .arg(path.back().y()));
    hands::Drag(surface, path, [this, window = surface.window()] {
        if (m_dice.Percent(10))
            PressAnyKey(*window);
    });
}

QString Gestures::AnyText()
{
    // Small numbers come up in 35% of the cases, and the two lists share the rest evenly.
    if (m_dice.Percent(35))
        return QString::number(m_dice.Below(40));
    return m_dice.OneOf(m_dice.Percent(50) ? kNumbers : kWords);
}

} // namespace pelmo::test
