/*
 * Checks how the main window's commands, check marks, panes and dialogs follow the state of the
 * document and the view. Tests change that state through commands or directly on the document,
 * then read the enabled actions, the labels, the project tree or the messages shown to the user.
 * The fixture adds a set of enabled command names, so two states can be compared by subtracting
 * one set from the other.
 */
#include "support/app/frame_test.h"

#include "core/device/device_files.h"
#include "core/model/edit/screens.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "ui/workspace/view.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MainFrameTest : public FrameTest
{
protected:
    /// The names of the enabled commands, but for the recent files.
    QSet<QString> Enabled() const
    {
        // The search goes through the whole tree of children, so actions owned by menus or panes
        // count too. Actions without an object name are left out, as a test could not refer to
        // them.
        QSet<QString> names;
        for (const QAction* action : frame.findChildren<QAction*>()) {
            const QString name = action->objectName();
            if (action->isEnabled() && !name.isEmpty() && !name.startsWith("recentFile"))
                names.insert(name);
        }
        return names;
    }

    CRZ42TextView& view = *frame.findChild<CRZ42TextView*>();
};

TEST_F(MainFrameTest, CommandsFollowTheProjectTheSimulationAndTheAlarmList)
{
    // These commands are subtracted from later results, so each expectation names just what
    // depends on the state.
    const QSet<QString> always{"port", "exit", "showToolbar", "showStatusBar", "about"};
    EXPECT_THAT(Enabled() - always, UnorderedElementsAre("new", "open", "read"));

    Start();
    const QSet<QString> idle = Enabled();
    document.EditScreen([](ScreenRecord& screen) { screen.elements = {CLightElement()}; });
    document.SelectElements({0}, 0);
    Use("copyElem");
    const QSet<QString> editing = Enabled();
    // The edit made "undo" available, the copy made "pasteElem" available, and the selected light
    // accounts for the others.
    EXPECT_THAT(editing - idle,
                UnorderedElementsAre("undo", "deleteElem", "copyElem", "pasteElem", "cutElem",
                                     "sendToBack", "bringToFront", "downOneFloor", "upOneFloor"));

    Use("alarmList");
    // The difference holds the commands lost while the list is open. Subtracting "simulate" and
    // "alarmList" leaves their state out of this check.
    EXPECT_THAT(editing - Enabled() - QSet<QString>({"simulate", "alarmList"}),
                UnorderedElementsAre("new", "open", "device"));
    Find<QDialog>(frame, "alarmListDialog").reject();

    view.SetSimulating(true);
    EXPECT_THAT(Enabled() - always - QSet<QString>({"simulate"}), IsEmpty());
    EXPECT_FALSE(Find(frame, "projectTree").isEnabled());
    view.SetSimulating(false);
    // This asks for at least the idle commands, since the edit and the copied element may keep
    // further ones enabled.
    EXPECT_TRUE(Enabled().contains(idle));
}

TEST_F(MainFrameTest, TheAlarmListNeedsItsKeyAndCopyRegisterNeedsModbus)
{
    // Built once, before the project is started, and asked again after each change, so its answers
    // have to come from the live document and view.
    const FrameState state{document, view};
    Project project = SampleProject();
    project.GetCurScreen().elements = {CFunctionKeyElement()};
    project.m_chiefButtons = {{.key = PanelKeyCode::F1}};
    // The new screen becomes the current one, so the function key sits on a screen that is not
    // shown. The last check relies on this.
    NewScreen(project, 2, "");
    Start(project);
    EXPECT_TRUE(OnUpdateAlarmList(state));
    EXPECT_TRUE(OnUpdateCopyRegister(state));

    document.EditTables([](Project& edited) {
        // Two unrelated changes in one edit: the key concerns the alarm list and the protocol
        // concerns the register copy. A protocol name that merely begins with "Modbus" is not
        // enough.
        edited.m_chiefButtons[0].key = PanelKeyCode::Alm;
        edited.m_device.m_protocolDll = *BareName::From("Modbus Slave.dll");
    });
    EXPECT_FALSE(OnUpdateAlarmList(state));
    EXPECT_FALSE(OnUpdateCopyRegister(state));

    // The edit above changed the document's project and not this local one, whose chief button is
    // still F1. The element's key is thus the sole reason for the refusal.
    project.m_screens[0].elements[0].As<CFunctionKeyElement>()->SetKey(PanelKeyCode::Alm);
    Start(project);
    EXPECT_FALSE(OnUpdateAlarmList(state));
}

TEST_F(MainFrameTest, CheckMarksShowWhatIsReallySo)
{
    Start();
    Use("toolLight");
    Use("toolGraph");
    EXPECT_FALSE(Action("toolLight").isChecked());
    EXPECT_TRUE(Action("toolGraph").isChecked());
    ExpectCancel();
    Use("toolBitmap");
    // Cancelling the file dialog leaves no bitmap tool chosen, and the graph tool chosen before is
    // dropped as well.
    EXPECT_FALSE(Action("toolBitmap").isChecked() || Action("toolGraph").isChecked());

    // The four parts start out shown, so the first round hides them and the second brings them
    // back.
    for (const bool shown : {false, true}) {
        for (const char* name : {"showToolbar", "showStatusBar", "showGrids", "showScreenData"}) {
            Use(name);
            EXPECT_EQ(Action(name).isChecked(), shown) << name;
        }
        EXPECT_EQ(Find(frame, "toolBar").isVisible(), shown);
        EXPECT_EQ(Find(frame, "statusBar").isVisible(), shown);
        EXPECT_EQ(Find(frame, "screenData").isVisible(), shown);
    }
}

TEST_F(MainFrameTest, TheUndoKeysReachTheProjectFromAPanesField)
{
    Start();
    const int before = document.GetCurScreen().upScreen;
    Find(frame, "upKeyToScreen").setFocus();
    // The arrow key raises the field's number by one. Undo must then act on the project and not on
    // the field's own text, and redo must work from a different field.
    Press(Qt::Key_Up);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(document.GetCurScreen().upScreen, before);

    Find(frame, "screenDescription").setFocus();
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(document.GetCurScreen().upScreen, before + 1);
}

TEST_F(MainFrameTest, NoMenuUsesAMnemonicTwice)
{
    for (const QMenu* menu : frame.findChildren<QMenu*>()) {
        // The list starts empty for each menu, so two menus may share a letter. Texts without a
        // mnemonic give an empty sequence and are let through.
        QList<QKeySequence> taken;
        for (const QAction* action : menu->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
            EXPECT_TRUE(mnemonic.isEmpty() || !taken.contains(mnemonic))
                << action->text().toStdString();
            taken.append(mnemonic);
        }
    }
}

TEST_F(MainFrameTest, ThePortIsKeptForTheNextStart)
{
    ExpectOk([](QDialog& dialog) { Choose(Find<QComboBox>(dialog, "port"), "COM32"); });
    Use("port");
    // The number of the port is stored in four bytes, lowest first: 32 is 20 hex.
    EXPECT_EQ(files.Read(files.PathOf("", "PZ.DAT")), Hex("20 00 00 00"));

    // A second window on the same document has to find the port in the file.
    CMainFrame next(document);
    ExpectCancel(
        [](QDialog& dialog) { EXPECT_EQ(Find<QComboBox>(dialog, "port").currentText(), "COM32"); });
    Find<QAction>(next, "port").trigger();
}

TEST_F(MainFrameTest, AnotherDeviceReachesTheProjectOnlyThroughOk)
{
    Device drive = SampleDevice();
    drive.m_deviceName = *BareName::From("Drive");
    // The list must be on disk before the dialog opens, so that "Drive" can be chosen there.
    WriteAddressListFile(files, drive);
    const auto chooseDrive = [](QDialog& dialog) {
        Choose(Find<QComboBox>(dialog, "device"), "Drive");
    };
    Start();

    ExpectCancel(chooseDrive);
    Use("device");
    EXPECT_EQ(document.GetProject(), SampleProject());

    ExpectOk(chooseDrive);
    Use("device");
    EXPECT_EQ(Find<QLabel>(frame, "devicePane").text(), "Drive");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(MainFrameTest, WriteShowsTheElementThatFailsAndOtherwiseSaysThatNothingIsSent)
{
    CLightElement bound;
    bound.m_binding = {ElementWidth::Bit, "M", "M1"};
    Project project = SampleProject();
    NewScreen(project, 7, "valves");
    // Element 1 has no binding while its neighbours do, so the message and the active element must
    // point to the middle one. Screen 3 is added afterwards and is current, so the command also
    // has to switch to "valves".
    project.GetCurScreen().elements = {bound, CLightElement(), bound};
    NewScreen(project, 3, "");
    Start(project);

    Use("write");
    EXPECT_THAT(user.TakeMessages(), ElementsAre("valves's address of light don't exist!"));
    EXPECT_THAT(TreeScreens(), ElementsAre("screen1", "screen3", "[valves]"));
    EXPECT_EQ(document.GetActiveElement(), &*document.GetCurElements()[1]);

    Use("deleteElem");
    Use("write");
    Use("read");
    // One message comes from the write, which now finds no unbound element, and one from the read.
    EXPECT_EQ(user.TakeMessages().filter("does not transfer projects to or from a panel").size(),
              2);
}

} // namespace
} // namespace pelmo::test
