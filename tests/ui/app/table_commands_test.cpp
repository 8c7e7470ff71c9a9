/*
 * Fills in the dialogs for the panel settings, the passwords, the register copy and the alarm
 * list, and checks what reaches the project and its file. EditTables() does the same typing each
 * time and takes the way out as a parameter, so Ok, Cancel and Esc can be compared on equal input.
 * The first three dialogs are filled in by a function queued before the command. The alarm list
 * stays open beside the window, so tests can drive it directly and change the document meanwhile.
 */
#include "support/app/frame_test.h"

#include "core/support/messages.h"
#include "platform/text.h"
#include "support/ui/value_list_user.h"

#include <QAbstractButton>
#include <QComboBox>

namespace pelmo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

void Tick(QWidget& parent, const QString& name)
{
    // A click turns a check box over and does not set it, so the result depends on its state
    // before. The same call also chooses a radio button or presses a push button.
    Click(Find<QAbstractButton>(parent, name));
}

void Pick(QWidget& parent, const QString& name, const QString& entry)
{
    Choose(Find<QComboBox>(parent, name), entry);
}

class TableCommandsTest : public FrameTest
{
protected:
    TableCommandsTest() { Start(); }

    /// Opens the Alarm List and types an alarm, whose editor stays open.
    QDialog& TypeAlarm(const QString& text)
    {
        // The text is still in the cell's editor on return, so whatever the test does next has to
        // take it over or discard it.
        Use("alarmList");
        auto& dialog = Find<QDialog>(frame, "alarmListDialog");
        ShowWindow(dialog);
        TypeInCell(Find<EditTable>(dialog, "alarms"), 0, 1, text);
        return dialog;
    }

    /// Edits each of the four tables, and leaves its dialog through `leave`.
    void EditTables(const std::function<void(QDialog&)>& leave)
    {
        const auto run = [&](const QString& command, const std::function<void(QDialog&)>& fillIn) {
            // The function is queued first and runs once the command has opened the dialog.
            user.ExpectDialog([&](QDialog& dialog) {
                fillIn(dialog);
                leave(dialog);
            });
            Use(command);
        };
        run("serialSet", [](QDialog& dialog) {
            Pick(dialog, "protectTime", "Afrer One Hour");
            for (const char* name : {"backlightOff", "showScreen", "encryptProject", "autoChange",
                                     "clearAfterChange", "report", "COM1"})
                Tick(dialog, name);
            Pick(dialog, "element", "D10");
            for (const auto& [name, text] : {std::pair("showScreenNumber", "300"),
                                             {"chiefScreen", "2"},
                                             {"commTime", "50"},
                                             {"overtime", "1000"},
                                             {"stationId", "0"}})
                Type(Find(dialog, name), text);
        });
        run("encryptionLevelSet", [](QDialog& dialog) {
            Tick(dialog, "used4");
            Type(Find(dialog, "password4"), "0912");
            Pick(dialog, "level4", "High-Level");
        });
        run("copyRegister", [this](QDialog& dialog) {
            Pick(dialog, "groupNumber", "Third Group");
            // Looks inside "source" alone, so another field named "element" cannot be picked by
            // mistake.
            Pick(Find(dialog, "source"), "element", "D20");
            Type(Find(dialog, "registerCount"), "10");
            // Queued from within the outer dialog, just before its "new" button opens this inner
            // one.
            ExpectOk([](QDialog& add) {
                Type(Find(add, "stationId"), "9");
                Pick(add, "element", "D40");
                Tick(add, "COM1");
            });
            Tick(dialog, "new");
        });

        QDialog& alarms = TypeAlarm("Too hot");
        // "Too hot" is still being typed in the first section when the section changes. It has to
        // be stored there and not in section 8.
        Pick(alarms, "section", "8");
        Pick(alarms, "group", "B");
        Pick(alarms, "element", "B100.15");
        Type(Find(alarms, "stationId"), "255");
        Tick(alarms, "COM1");
        TypeInCell(Find<EditTable>(alarms, "alarms"), 0, 1, "Dry");
        // Row 1 is clicked but nothing is typed, and the saved section must still have one row.
        ClickCell(Find<EditTable>(alarms, "alarms"), 1, 0);
        ClickCell(Find<EditTable>(alarms, "alarms"), 1, 1);
        leave(alarms);
    }

    Bytes SavedBytes()
    {
        // Saving also gives the project a file and leaves it unmodified, and some tests call this
        // for that effect and ignore the bytes.
        document.SaveProject(path);
        return files.Read(path).value();
    }

    const std::filesystem::path path = ToPath(folder.filePath("tables.opf"));
};

TEST_F(TableCommandsTest, EachTableIsSavedAndFoundTheSame)
{
    const auto ok = [](QDialog& dialog) { Click(dialog, QDialogButtonBox::Ok); };
    const auto word = [](const char* name) { return DeviceBinding{ElementWidth::Word, "D", name}; };
    EditTables(ok);
    const Bytes saved = SavedBytes();
    // Starts afresh before loading, so the values checked below come from the file and not from
    // memory.
    Start();
    document.LoadProject(path);

    const Project& project = document.GetProject();
    // The numbers are those typed: 300 for the screen shown, 2 for the chief screen, 50 and 1000
    // for the times and 0 for the station. The six ticked boxes give the six true values.
    EXPECT_EQ(project.m_settings, (PanelSystemSettings{8, true, true, 300, 2, true, 50, 1000, true,
                                                       true, true, 0, Port::Com1, word("D10")}));
    // Rows count from 0, so "used4" is row 3. The password is kept as text, with its leading zero.
    EXPECT_THAT(project.m_passwords, ElementsAre(PasswordEntry{3, 3, "0912"}));
    EXPECT_THAT(project.m_copyRegisters,
                ElementsAre(CopyRegisterSource{
                    2, 1, Port::Rs485, word("D20"), 10, {{9, Port::Com1, word("D40")}}}));
    ASSERT_EQ(project.m_alarmSections.size(), 8);
    EXPECT_THAT(project.m_alarmSections[0].rows, ElementsAre(AlarmTextPair{"M0", "Too hot"}));
    // Section 8 is index 7.
    EXPECT_EQ(project.m_alarmSections[7],
              (AlarmSection{255, Port::Com1, "B", 15, {{"B100.15", "Dry"}}}));

    // The dialogs find all of it again, and give it back as it was.
    for (const char* command : {"serialSet", "encryptionLevelSet", "copyRegister"}) {
        user.ExpectDialog(ok);
        Use(command);
    }
    Use("alarmList");
    ok(Find<QDialog>(frame, "alarmListDialog"));
    EXPECT_EQ(SavedBytes(), saved);
}

TEST_F(TableCommandsTest, CancelAndEscChangeNoByte)
{
    const Bytes before = SavedBytes();
    EditTables([](QDialog& dialog) { Click(dialog, QDialogButtonBox::Cancel); });
    // Esc goes to the widget with the focus, as from a keyboard, so a field that kept the key for
    // itself would leave its dialog open.
    EditTables([](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape); });
    EXPECT_TRUE(Action("alarmList").isEnabled());
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(TableCommandsTest, TheAlarmListWaitsWhileAKeyHasTakenAlm)
{
    QDialog& alarms = TypeAlarm("Too hot");
    document.EditTables([](Project& project) { project.m_chiefButtons = {{PanelKeyCode::Alm}}; });
    // Saving while the list is open must neither close it nor lose the typed text, which the
    // second Ok still delivers.
    SavedBytes();
    // Refused while the chief button holds the key, and the dialog stays open for another try.
    Click(alarms, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAlarmKeyTaken));

    document.EditTables([](Project& project) { project.m_chiefButtons.clear(); });
    Click(alarms, QDialogButtonBox::Ok);
    EXPECT_EQ(document.GetProject().m_alarmSections.at(0).rows.size(), 1);
}

TEST_F(TableCommandsTest, ClosingTheProgramOffersToKeepTheOpenAlarmList)
{
    // With a file already known, the close below asks no file name.
    SavedBytes();
    const QDialog& alarms = TypeAlarm("Too hot");
    user.ExpectQuestion(QMessageBox::Cancel);
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(alarms.isVisible());

    // The first Yes keeps the alarm list, which modifies the project. The second saves the
    // project.
    user.ExpectQuestion(QMessageBox::Yes);
    user.ExpectQuestion(QMessageBox::Yes);
    EXPECT_TRUE(frame.close());
    // Read back from disk, as the document in memory would not prove that the alarm was saved.
    document.LoadProject(path);
    EXPECT_THAT(document.GetProject().m_alarmSections.at(0).rows,
                Contains(AlarmTextPair{"M0", "Too hot"}));
}

} // namespace
} // namespace pelmo::test
