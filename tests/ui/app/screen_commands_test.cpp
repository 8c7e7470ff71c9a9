/*
 * Tests adding, copying, deleting, choosing and editing screens through the project tree, the
 * commands and their dialogs. The fixture starts with three screens, and most checks compare the
 * tree's entries, where square brackets mark the current screen. Dialog answers are queued before
 * the command that needs them. A command that is refused must give its message and leave the
 * project as it was.
 */
#include "support/app/frame_test.h"

#include "core/model/edit/screens.h"
#include "core/support/messages.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTreeWidget>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

class ScreenCommandsTest : public FrameTest
{
protected:
    ScreenCommandsTest()
    {
        Project project = SampleProject();
        // Screens 9 and 5 are added against their order, so a tree that listed them as they were
        // added would fail. Each new screen becomes current, so the tests begin on screen 5.
        NewScreen(project, 9, "nine");
        NewScreen(project, 5, "");
        Start(project);
    }
};

TEST_F(ScreenCommandsTest, TheTreeListsTheScreensByNumberAndChoosesOne)
{
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "[screen5]", "nine"));

    ClickTreeItem("nine");
    EXPECT_EQ(document.GetCurScreen().number, 9);
    Press(Qt::Key_Up);
    EXPECT_EQ(document.GetCurScreen().number, 5);
    // Neither the root item nor the screen that is already current may change the choice.
    for (const char* root : {"Screen", "screen5"}) {
        ClickTreeItem(root);
        EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "[screen5]", "nine"));
    }
    // Moving between screens is no edit, so closing afterwards would have nothing to save.
    EXPECT_FALSE(document.IsModified());

    Type(Find(frame, "screenDescription"), "five");
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "[five]", "nine"));
}

TEST_F(ScreenCommandsTest, TheAddressListOpensFromItsItemExceptBesideTheAlarmList)
{
    const auto isAddressList = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Address List");
    };
    ExpectCancel(isAddressList);
    ClickTreeItem("AddressList");
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "[screen5]", "nine"));

    // End moves to the last item, the address list, and must not open it. The answer is queued
    // after this key, for Return.
    Press(Qt::Key_End);
    ExpectCancel(isAddressList);
    Press(Qt::Key_Return);

    Use("alarmList");
    // No answer is queued here, because no dialog may open while the alarm list is shown.
    ClickTreeItem("AddressList");
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "[screen5]", "nine"));
}

TEST_F(ScreenCommandsTest, AddingAndDeletingAreSingleStepsThatTheTreeFollows)
{
    // The offered number is accepted as it is. With 1, 5 and 9 in use it is 2.
    ExpectOk();
    Use("newScreen");
    ExpectOk([](QDialog& dialog) { Type(Find(dialog, "number"), "7"); });
    Use("copyScreen");
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "screen2", "screen5", "[screen7]", "nine"));

    user.ExpectQuestion(QMessageBox::No);
    Use("deleteScreen");
    user.ExpectQuestion(QMessageBox::Yes);
    Use("deleteScreen");
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "screen2", "screen5", "[nine]"));

    // The two undos take back the deletion and then the copy. The answer No left no step of its
    // own, or screen7 would still be listed.
    Use("undo");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "[screen2]", "screen5", "nine"));
    Use("redo");
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "screen2", "screen5", "[screen7]", "nine"));
}

TEST_F(ScreenCommandsTest, ATakenNumberKeepsTheDialogOpenWithWhatWasTyped)
{
    ExpectOk([&](QDialog& dialog) {
        Type(Find(dialog, "description"), "mine");
        Type(Find(dialog, "number"), "9");
        // This Ok is refused because 9 is taken. The dialog stays open with the description, and
        // its final Ok comes after 10 is typed.
        Click(dialog, QDialogButtonBox::Ok);
        Type(Find(dialog, "number"), "10");
    });
    Use("newScreen");

    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kScreenNumberTaken));
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "screen5", "nine", "[mine]"));
}

TEST_F(ScreenCommandsTest, TheLimitsAreToldBeforeAnyQuestion)
{
    Project full = SampleProject();
    Start(full);
    Use("deleteScreen");
    // The sample's one screen and the 255 added here make 256, where new and copied screens are
    // refused.
    for (int number = 2; number <= 256; ++number)
        NewScreen(full, number, "");
    Start(full);
    Use("newScreen");
    Use("copyScreen");

    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(msg::kLastScreen, msg::kTooManyScreens, msg::kTooManyScreens));
}

TEST_F(ScreenCommandsTest, ScreenPropertyWritesOnlyOnAnOkThatPassesItsChecks)
{
    const QString tenChinese(10, u'泵');
    const auto fillIn = [&](QDialog& dialog) {
        EXPECT_EQ(Find<QLabel>(dialog, "screenNumber").text(), "Screen Num:5");
        Click(Find<QAbstractButton>(dialog, "COM1"));
        Type(Find(dialog, "upScreen"), "65535");
        // Ten Chinese characters take 20 bytes in GBK and fit. The added "x" makes 21 and is
        // refused.
        Type(Find(dialog, "description"), tenChinese + "x");
        Click(dialog, QDialogButtonBox::Ok);
        Type(Find(dialog, "description"), tenChinese);
        // The numbers just outside 1 to 65535. Each gives one message, which with the description
        // makes three.
        for (const char* refused : {"0", "65536"}) {
            Type(Find(dialog, "downScreen"), refused);
            Click(dialog, QDialogButtonBox::Ok);
        }
        Type(Find(dialog, "downScreen"), "1");
    };

    ExpectCancel(fillIn);
    Use("screenProperty");
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kDescriptionTooLong, msg::kScreenNumberRange,
                                                 msg::kScreenNumberRange));
    EXPECT_FALSE(document.IsModified());

    ExpectOk(fillIn);
    Use("screenProperty");
    EXPECT_EQ(document.GetCurScreen(), (ScreenRecord{5, *ToGbk(tenChinese), 65535, 1, Port::Com1}));
    EXPECT_TRUE(document.IsModified());
    Use("undo");
    // One undo empties the history, so the fields were written as a single step and the cancelled
    // dialog added none.
    EXPECT_FALSE(Action("undo").isEnabled());
}

TEST_F(ScreenCommandsTest, ADoubleClickEditsAScreenAndAnEmptyDescriptionShowsTheNumber)
{
    auto& tree = Find<QTreeWidget>(frame, "projectTree");
    ClickTreeItem("nine");
    ExpectOk([](QDialog& dialog) { Type(Find(dialog, "description"), ""); });
    // Item views take mouse events on their viewport, and visualItemRect() gives the item's place
    // in the viewport's coordinates.
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {},
                       tree.visualItemRect(tree.currentItem()).center());

    EXPECT_EQ(document.GetCurScreen().description, "");
    // A description that is emptied shows the bare number, while a screen added without a name is
    // listed as "screen5".
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "screen5", "[9]"));
}

} // namespace
} // namespace pelmo::test
