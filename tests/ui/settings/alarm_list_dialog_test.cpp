/*
 * Checks the dialog that edits the alarm sections of a project, where alarms take consecutive
 * addresses from a start address. Open puts the sections into the document before it creates the
 * dialog; the tests then type in the grid or change the start, and read the result with Rows.
 * Edits stay in the dialog until Ok, so the document remains unmodified before that. An alarm must
 * not get an address past the end of its group, and the tests reach that rule in many ways,
 * expecting one message each time.
 */
#include "ui/settings/alarm_list_dialog.h"

#include "core/support/messages.h"
#include "support/ui/value_list_user.h"
#include "support/ui/window_test.h"
#include "ui/settings/alarm_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

constexpr int kContent = CAlarmListCtrl::kContent;

class AlarmListDialog : public WindowTest
{
protected:
    void Open(std::vector<AlarmSection> sections)
    {
        project.m_alarmSections = std::move(sections);
        document.NewProject(project);
        ShowWindow(dialog.emplace(document));
    }

    CAlarmListCtrl& Grid() { return Find<CAlarmListCtrl>(*dialog, "alarms"); }
    QComboBox& Combo(const QString& name) { return Find<QComboBox>(*dialog, name); }
    // The editor is looked up on each call, since it can move or be replaced between two keys.
    QLineEdit& Editor() { return Find<QLineEdit>(Grid(), "cellEditor"); }
    void Press(Qt::Key key) { QTest::keyClick(&Editor(), key); }

    /// "name=text" for each row.
    QStringList Rows()
    {
        QStringList rows;
        for (int row = 0; row < Grid().model()->rowCount(); ++row)
            rows.append(CellText(Grid(), row, 0) + "=" + CellText(Grid(), row, kContent));
        return rows;
    }

    Project project = SampleProject();
    // It is created by Open, once the document has its project, and being a member of the derived
    // class it is destroyed before the inherited document it works on.
    std::optional<CAlarmListDlg> dialog;
};

TEST_F(AlarmListDialog, TypingFillsRowsAndEmptyingTheLastRemovesThem)
{
    Open({});
    for (const char* text : {"a", "1234567890123456789012345", "c"}) {
        Type(Editor(), text);
        Press(Qt::Key_Return);
    }
    // A wide character counts as two of the 24 places, so 12 of the 13 pasted ones are kept.
    QApplication::clipboard()->setText(QString(13, u'泵'));
    Editor().paste();
    Press(Qt::Key_Up);
    EXPECT_THAT(Rows(), ElementsAre("M0=a", "M1=123456789012345678901234", "M2=c",
                                    "M3=" + QString(12, u'泵'), "="));

    Type(Editor(), "");
    Press(Qt::Key_Down);
    // An emptied row between others stays. Once the row after it is emptied too, both are at the
    // end and are removed together.
    EXPECT_EQ(Rows().size(), 5);
    Type(Editor(), "");
    Combo("section").setFocus();
    EXPECT_THAT(Rows(), ElementsAre("M0=a", "M1=123456789012345678901234", "="));

    TypeInCell(Grid(), 0, kContent, "taken back");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Rows().front(), "M0=a");
    // Escape takes back the edit in the cell and must not close the dialog as well.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(AlarmListDialog, AControlCharacterLeavesTheEditAsItIs)
{
    Open({});
    Type(Editor(), "a");
    QTest::sendKeyEvent(QTest::Click, &Editor(), Qt::Key_unknown, "\n", {});
    // The address is still blank because the edit has not ended: a line feed that arrives as text
    // is neither inserted nor taken for Enter.
    EXPECT_THAT(Rows(), ElementsAre("=a"));
}

TEST_F(AlarmListDialog, TheChecksApplyHoweverAnEditEnds)
{
    // M63 is the last address of its group, so a second alarm has no place to go.
    Open({{.groupName = "M", .rows = {{"M63", "last"}}}});
    const std::function<void()> endings[] = {
        [&] { Press(Qt::Key_Return); },
        [&] { Press(Qt::Key_Up); },
        [&] { ClickCell(Grid(), 0, kContent); },
        [&] { Combo("section").setFocus(); },
        [&] { Click(*dialog, QDialogButtonBox::Ok); },
    };
    for (const auto& end : endings) {
        ShowWindow(*dialog);
        TypeInCell(Grid(), 1, kContent, "beyond");
        end();
        // Lets queued events run first, so that a second message would be caught by the next
        // check.
        QApplication::processEvents();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAddressBeyondList));
        EXPECT_THAT(Rows(), ElementsAre("M63=last", "="));
    }

    // Only Enter asks for a next row.
    ShowWindow(*dialog);
    // The edited row itself is valid and is kept. The message is about the next row, which would
    // need an address after M63.
    TypeInCell(Grid(), 0, kContent, "edited");
    Press(Qt::Key_Return);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAddressBeyondList));
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(document.GetProject().m_alarmSections[0].rows[0].alarmText, "edited");
}

TEST_F(AlarmListDialog, AlarmsAreNeitherMovedNorDroppedAgainstTheUser)
{
    project.m_device.m_addressGroups.SetGroup(
        4, {"S", ElementWidth::Bit, AccessCode::Plain, 1, {{"S0", 0}}});
    Open({{.groupName = "M", .rows = {{"M1", "a"}, {"M2", "b"}}}});

    // Starting at M63 would leave the second alarm without an address, so this is refused without
    // a question.
    Choose(Combo("element"), "M63");
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAddressBeyondList));
    user.ExpectQuestion(QMessageBox::No);
    Choose(Combo("group"), "S");
    // After a No, both boxes must go back to the old start.
    EXPECT_EQ(Combo("group").currentText() + Combo("element").currentText(), "MM1");
    EXPECT_THAT(Rows(), ElementsAre("M1=a", "M2=b", "="));

    user.ExpectQuestion(QMessageBox::Yes);
    Choose(Combo("group"), "S");
    EXPECT_THAT(Rows(), ElementsAre("S0=a", "="));
}

TEST_F(AlarmListDialog, ARefusedStartIsToldOnceHoweverItIsChosen)
{
    Open({{.groupName = "M", .rows = {{"M62", "a"}, {"M63", "b"}}}});
    QComboBox& start = Combo("element");
    // The start is chosen directly, from the opened list, and by typing it and then pressing
    // Return or Escape in the list. Even Escape takes the typed text, so it meets the same
    // refusal.
    const std::function<void()> choices[] = {
        [&] { Choose(start, "M63"); },
        [&] {
            start.setFocus();
            QTest::keyClick(&start, Qt::Key_F4);
            QTest::keyClick(start.view(), Qt::Key_Down);
            QTest::keyClick(start.view(), Qt::Key_Return);
        },
        [&] {
            Type(start, "M63");
            QTest::keyClick(start.view(), Qt::Key_Return);
        },
        [&] {
            Type(start, "M63");
            QTest::keyClick(start.view(), Qt::Key_Escape);
        },
    };
    for (const auto& choose : choices) {
        choose();
        QApplication::processEvents();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAddressBeyondList));
        EXPECT_EQ(start.currentText(), "M62");
        EXPECT_THAT(Rows(), ElementsAre("M62=a", "M63=b", "="));
    }
}

TEST_F(AlarmListDialog, OkShowsASectionWhoseStartIsGone)
{
    // The device has no group X, and the section that uses it is not the one shown at first. Ok
    // has to switch to it, so that the user sees what the message is about.
    Open({{}, {.groupName = "X", .rows = {{"X1", "kept"}}}});
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAddressBeyondList));
    EXPECT_EQ(Combo("section").currentText(), "2");
    EXPECT_THAT(Rows(), ElementsAre("X1=kept", "="));
    EXPECT_FALSE(document.IsModified());

    // A group that exists gives the alarm its first address, B100.0, and Ok can then store both
    // sections.
    Choose(Combo("group"), "B");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(
        document.GetProject().m_alarmSections,
        ElementsAre(AlarmSection(), AlarmSection{.groupName = "B", .rows = {{"B100.0", "kept"}}}));
}

} // namespace
} // namespace pelmo::test
