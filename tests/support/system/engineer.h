#pragma once

#include "core/model/element/screen_element.h"
#include "support/system/desktop.h"

namespace pelmo::test {

/// Someone at the program's editor, who finds the way by mnemonics and by what things look like.
/// A step whose result does not appear throws.
///
/// The program takes keys in order, however far it lags behind, so only the coming and going of a
/// window has to be waited for. The exception is the mnemonic of a button or a check box, which
/// acts after a delay: check boxes are ticked with Tab and space.
class Engineer
{
public:
    explicit Engineer(const Desktop& desktop) : m_desktop(desktop) {}

    /// Turns to a program that has just started.
    void SitDown();

    void Press(const QString& keys) const { m_desktop.PressKeys(keys); }
    void Type(const QString& text) const { m_desktop.Type(text); }
    /// Goes to a field with the keys, and types over what it holds.
    void Fill(const QString& keys, const QString& text) const;
    /// The same for a list of addresses, which drops down at the name.
    void Pick(const QString& keys, const QString& element) const;

    /// Presses keys that bring up the dialog with this title, and turns to it.
    void Open(const QString& keys, const QString& title);
    /// Presses keys that close the last dialog, and turns to the window under it.
    void Close(const QString& keys = "Return");
    /// Presses keys on which the last dialog gives way to another.
    void GoOn(const QString& keys, const QString& title);

    /// Clicks the element's tool, and then this point of the panel.
    void Place(ElementKind kind, Point point);
    void PlaceBitmap(const QString& file, Point point);

private:
    void TurnToNew(const QString& title);
    void AwaitWindowCount(qsizetype count) const;
    void ClickTool(ElementKind kind) const;
    void ClickPanel(Point point);

    const Desktop& m_desktop;
    QStringList m_windows; ///< their ids, from the main window to the last dialog
    QRect m_canvas;        ///< on the desktop; it is looked for while the first screen is empty
};

} // namespace pelmo::test
