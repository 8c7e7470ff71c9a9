/*
 * Exercises three settings dialogs, for the serial settings, the password levels and the register
 * copying, through one fixture. Open() loads the prepared project, builds the dialog named by its
 * template argument and shows it; the fixture keeps it as a plain QDialog, so tests reach its
 * controls by object name. The checks cover how controls depend on each other, what OK stores or
 * refuses, and when the document counts as modified.
 */
#include "core/support/messages.h"
#include "support/core/panel_parts.h"
#include "support/ui/window_test.h"
#include "ui/settings/copy_register_dialog.h"
#include "ui/settings/password_level_set_dialog.h"
#include "ui/settings/serial_setting_dialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

DeviceBinding Word(const std::string& element)
{
    return {ElementWidth::Word, "D", element};
}

class TableDialogs : public WindowTest
{
protected:
    template <class Dialog>
    void Open()
    {
        document.NewProject(project);
        // A second Open() in the same test replaces the dialog before, which is destroyed once the
        // new one has been built.
        dialog = std::make_unique<Dialog>(document);
        ShowWindow(*dialog);
    }

    QAbstractButton& Button(const QString& name) { return Find<QAbstractButton>(*dialog, name); }
    // Hides the element factory of the same name inside this class, which is why a test below
    // writes test::Label.
    QString Label(const QString& name) { return Find<QLabel>(*dialog, name).text(); }

    Project project = SampleProject();
    std::unique_ptr<QDialog> dialog;
};

TEST_F(TableDialogs, TheSettingsFollowTheirSwitches)
{
    project.m_settings = {.m_screenProtectIndex = 2, .m_showScreenOnProtect = true};
    Open<CSerialSettingDlg>();
    // Without a protect time there is nothing to show a screen for, so the switch, on in the
    // project, is both cleared and disabled.
    Choose(Find<QComboBox>(*dialog, "protectTime"), "None");
    EXPECT_FALSE(Button("showScreen").isChecked() || Button("showScreen").isEnabled());
    EXPECT_FALSE(Find(*dialog, "showScreenNumber").isEnabled());

    auto& element = Find<QComboBox>(*dialog, "element");
    EXPECT_FALSE(element.isEnabled());
    Click(Button("autoChange"));
    Click(Button("report"));
    EXPECT_EQ(Label("reportText"), "Correspond  D1");
    // Both switches share this element. D63 turns the report off, and joining the two labels
    // proves that a single text is left, whichever label holds it.
    Choose(element, "D63");
    EXPECT_EQ(Label("autoChangeText") + Label("reportText"), "Correspond  D63");
    EXPECT_FALSE(Button("report").isChecked());

    // 65536 is one more than 16 bits hold. OK then reports the range, keeps the dialog open and
    // stores nothing, not even the valid edits above.
    Type(Find(*dialog, "chiefScreen"), "65536");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kSettingScreenRange));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(document.GetProject(), project);
}

TEST_F(TableDialogs, APasswordIsOverwrittenDigitByDigitAndShownOnlyWithTheFocus)
{
    project.m_passwords = {{1, 3, "2580"}};
    Open<CPasswordLevelSetDlg>();
    auto& edit = Find<QLineEdit>(*dialog, "password2");
    EXPECT_FALSE(edit.displayText().contains("2580"));

    // A click near the left edge gives the field the focus, which reveals the digits, and puts the
    // cursor before the first.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, {6, edit.height() / 2});
    EXPECT_EQ(edit.displayText(), "2580");
    // Digits replace what follows the cursor: 1 turns 2580 into 1580, x is refused, and 3 gives
    // 1380. Then 5 and 7 give 1357, and 9 finds no place left.
    QTest::keyClicks(&edit, "1x3");
    EXPECT_EQ(edit.text(), "1380");
    QTest::keyClicks(&edit, "579");
    EXPECT_EQ(edit.text(), "1357");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Backspace puts a 0 in place of the digit, keeping the length at four, and leaves it
    // selected: "1350" followed by the selected "0".
    EXPECT_EQ(edit.text() + edit.selectedText(), "13500");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "9");
    EXPECT_EQ(edit.text(), "9350");

    // The switch brings back the default, the same 4738 that an unusable profile entry leads to,
    // and the digits are hidden again.
    Click(Button("used2"));
    EXPECT_EQ(edit.text(), "4738");
    EXPECT_FALSE(edit.displayText().contains("4738"));
    EXPECT_EQ(Find<QComboBox>(*dialog, "level2").currentText(), "Low-Level");
}

TEST_F(TableDialogs, StoringThePasswordsDropsTheScreensEmptyTexts)
{
    // OK in this dialog also tidies the current screen: of three labels, the two without text go.
    project.GetCurScreen().elements = {test::Label(""), test::Label(""), test::Label("kept")};
    Open<CPasswordLevelSetDlg>();
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(document.GetCurElements(), ElementList{test::Label("kept")});
}

TEST_F(TableDialogs, TheDefaultPasswordComesFromTheProfile)
{
    // The leading zero of "0815" must survive, so the entry can't pass through a number. "12x"
    // isn't made of four digits and gives way to the built-in default.
    for (const auto& [setting, shown] : {std::pair("0815", "0815"), {"12x", "4738"}}) {
        QSettings().setValue("DefaultPassword", setting);
        Open<CPasswordLevelSetDlg>();
        EXPECT_EQ(Find<QLineEdit>(*dialog, "password6").text(), shown);
    }
    // Settings outlive the test, so the entry is removed lest it change the default that other
    // tests see. Failed EXPECTs don't end the test, so this line is still reached.
    QSettings().clear();
}

TEST_F(TableDialogs, TheTargetControlsAlwaysShowTheSelectedTarget)
{
    project.m_copyRegisters = {{.start = Word("gone"),
                                .targets = {{1, Port::Rs485, Word("D1")},
                                            {2, Port::Rs485, Word("D2")},
                                            {3, Port::Com1, Word("D3")},
                                            {4, Port::Rs485, Word("D4")}}}};
    Open<CCopyRegisterDlg>();
    auto& table = Find<QTableWidget>(*dialog, "targets");
    QWidget& target = Find(*dialog, "target");
    const auto select = [&](int row) {
        // The cells are painted on the table's viewport, and visualItemRect() is in its
        // coordinates, so the click has to go there and not to the table.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualItemRect(table.item(row, 0)).center());
    };
    EXPECT_EQ(Find<QComboBox>(Find(*dialog, "source"), "element").currentText(), "gone");
    EXPECT_FALSE(target.isEnabled());

    // Deleting the last row leaves nothing selected. Deleting row 1 (D2) moves D3 up into it, and
    // the controls must follow to D3, or the next edits would hit the wrong target.
    select(3);
    Click(Button("delete"));
    EXPECT_FALSE(target.isEnabled());
    select(1);
    Click(Button("delete"));
    EXPECT_EQ(Find<QComboBox>(target, "element").currentText(), "D3");
    Type(Find(target, "stationId"), "30");
    Type(Find(*dialog, "registerCount"), "7");
    QStringList row;
    for (int column = 0; column < table.columnCount(); ++column)
        row.append(table.item(1, column)->text());
    // The row starts with its position counted from 1 and repeats the source's register count, so
    // an edit outside the target controls has to refresh the table too.
    EXPECT_THAT(row, ElementsAre("2", "30", "D", "D3", "7", "COM1"));

    Choose(Find<QComboBox>(*dialog, "groupNumber"), "Second Group");
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(target.isEnabled());
    // Deleted rows and typed numbers haven't set the flag; choosing an element does.
    EXPECT_FALSE(document.IsModified());
    Choose(Find<QComboBox>(Find(*dialog, "source"), "element"), "D5");
    EXPECT_TRUE(document.IsModified());
    Click(*dialog, QDialogButtonBox::Ok);
    // The second group got a source, D5, but no target, and isn't stored. The unknown "gone" of
    // the first is kept as it was.
    EXPECT_THAT(document.GetProject().m_copyRegisters,
                ElementsAre(CopyRegisterSource{
                    .start = Word("gone"),
                    .registerCount = 7,
                    .targets = {{1, Port::Rs485, Word("D1")}, {30, Port::Com1, Word("D3")}}}));
}

} // namespace
} // namespace pelmo::test
