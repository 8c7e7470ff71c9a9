#pragma once

#include "monkey/dice.h"
#include "monkey/journal.h"

#include <QWidget>

class QAbstractItemView;
class QComboBox;

namespace pelmo::test {

/// What a careless user might do to a control. Only its Qt class is known, so that new windows
/// need nothing new here.
class Gestures
{
public:
    Gestures(Dice& dice, Journal& journal) : m_dice(dice), m_journal(journal) {}

    void Use(QWidget& control);
    /// For a widget that paints its own contents.
    void PointAt(QWidget& surface, QPoint point);
    void PressAnyKey(QWidget& window);
    /// Chooses something from an open list or menu, or leaves it.
    void UsePopup(QWidget& popup);

private:
    void Click(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void Press(QWidget& window, QKeyCombination key);
    void TypeOver(QWidget& window, const QString& text);
    void UseCombo(QComboBox& box);
    void UseList(QAbstractItemView& list);
    void Drag(QWidget& surface, QPoint from);
    QString AnyText();

    Dice& m_dice;
    Journal& m_journal;
};

} // namespace pelmo::test
