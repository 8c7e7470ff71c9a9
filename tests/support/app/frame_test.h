#pragma once

#include "support/ui/window_test.h"
#include "ui/app/main_frame.h"

#include <QTest>

namespace pelmo::test {

/// Types a new name over the first element's in the Address List dialog.
void RenameFirstElement(QDialog& addressList, const QString& name);

/// The whole program at start-up, 1366 x 768, before it has a project.
class FrameTest : public ProgramTest
{
protected:
    FrameTest();

    /// Starts on a project without going through the dialogs.
    void Start(Project project = SampleProject()) { document.NewProject(std::move(project)); }

    QAction& Action(const QString& name) const { return Find<QAction>(frame, name); }
    /// Gives a command from its menu, or from the toolbar when it is in no menu.
    void Use(const QString& name);
    /// Presses a key in whichever control has the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// The next window is to be accepted, or cancelled, after `fillIn`.
    void ExpectOk(const std::function<void(QDialog&)>& fillIn = [](QDialog&) {});
    void ExpectCancel(const std::function<void(QDialog&)>& fillIn = [](QDialog&) {});
    /// The next window is a file dialog, into which the path is typed.
    void ExpectFile(const QString& path);

    /// The project tree's item with this text.
    void ClickTreeItem(const QString& text);
    /// The texts under "Screen", the selected one in brackets.
    QStringList TreeScreens() const;

    CMainFrame frame{document};
};

} // namespace pelmo::test
