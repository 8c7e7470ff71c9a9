/*
 * Drives the main window with simulated mouse and keyboard input. Use(), Press() and
 * ClickTreeItem() act at once, while the Expect functions only register what to do with the next
 * dialog, and so must be called before the command that opens it.
 */
#include "support/app/frame_test.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace pelmo::test {

void RenameFirstElement(QDialog& addressList, const QString& name)
{
    auto& grid = Find<QTableView>(addressList, "grid");
    const QPoint firstName = grid.visualRect(grid.model()->index(0, 1)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, firstName);
    Type(Find(grid, "cellEditor"), name);
}

FrameTest::FrameTest()
{
    // Settings outlive a test, so what an earlier one stored is removed before the window is
    // shown.
    QSettings().clear();
    frame.resize(1366, 768);
    ShowWindow(frame);
}

void FrameTest::Use(const QString& name)
{
    QAction& action = Action(name);
    if (auto* menu = qobject_cast<QMenu*>(action.parent())) {
        menu->popup(frame.pos());
        EXPECT_TRUE(action.isEnabled()) << "cannot use " << name.toStdString();
        menu->setActiveAction(&action);
        // A disabled command fails the expectation without ending the test, so Escape closes the
        // popup that would otherwise catch later input.
        QTest::keyClick(menu, action.isEnabled() ? Qt::Key_Return : Qt::Key_Escape);
    } else {
        QWidget* button = Find<QToolBar>(frame, "toolBar").widgetForAction(&action);
        Click(*qobject_cast<QToolButton*>(button));
    }
}

void FrameTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ShowWindow(frame);
    // Sent to the window, not to a widget, so that Qt itself passes it to the control with the
    // focus.
    QTest::keyClick(frame.windowHandle(), key, modifiers);
}

void FrameTest::ExpectOk(const std::function<void(QDialog&)>& fillIn)
{
    // Copied into the lambda, because it runs after this call, when the caller's function may be
    // gone.
    user.ExpectDialog([fillIn](QDialog& dialog) {
        fillIn(dialog);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
}

void FrameTest::ExpectCancel(const std::function<void(QDialog&)>& fillIn)
{
    user.ExpectDialog([fillIn](QDialog& dialog) {
        fillIn(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

void FrameTest::ExpectFile(const QString& path)
{
    user.ExpectDialog([path](QDialog& dialog) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(&dialog));
        // This is the line edit of Qt's own file dialog; a system dialog has no such child.
        auto& name = Find<QLineEdit>(dialog, "fileNameEdit");
        Type(name, path);
        QTest::keyClick(&name, Qt::Key_Return);
    });
}

void FrameTest::ClickTreeItem(const QString& text)
{
    auto& tree = Find<QTreeWidget>(frame, "projectTree");
    const auto items = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(items.isEmpty()) << "no item " << text.toStdString();
    // The first match is used. Item rectangles are in viewport coordinates, so the click goes to
    // the viewport.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(items[0]).center());
}

QStringList FrameTest::TreeScreens() const
{
    const QTreeWidgetItem* root = Find<QTreeWidget>(frame, "projectTree").topLevelItem(0);
    QStringList texts;
    for (int row = 0; row < root->childCount(); ++row) {
        const QTreeWidgetItem* item = root->child(row);
        texts.append(item->isSelected() ? "[" + item->text(0) + "]" : item->text(0));
    }
    return texts;
}

} // namespace pelmo::test
