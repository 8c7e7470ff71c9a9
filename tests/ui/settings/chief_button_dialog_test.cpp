/*
 * Drives the chief button dialog through its widgets and checks what reaches the document. A test
 * prepares `project`, then Open() loads it into the document and builds the dialog on it, so
 * `project` later serves as the expected value. The tests pin down that edits stay in the dialog
 * until OK, that Escape drops them, and that values the controls can't offer survive browsing.
 * Answers to dialogs and questions are registered with `user` before the click that opens them.
 */
#include "ui/settings/chief_button_dialog.h"

#include "support/ui/window_test.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTest>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

class ChiefButtonDialog : public WindowTest
{
protected:
    /// Opens the dialog on `project`.
    void Open()
    {
        document.NewProject(project);
        ShowWindow(dialog.emplace(document));
    }

    /// The first so many keys, each stepping a register by its own amount.
    void AddButtons(std::uint32_t count)
    {
        // Entry i takes key i of PanelKeys() and step i + 1, so both tell the buttons apart:
        // 'LEFT', 'RIGHT' and 'UP' come first, with steps 1, 2 and 3. The count must not exceed
        // the number of panel keys.
        for (std::uint32_t i = 0; i < count; ++i) {
            project.m_chiefButtons.push_back(
                {.key = PanelKeys()[i].code,
                 .function = {.kind = FunctionKind::Increase,
                              .binding = {ElementWidth::Word, "D", "D1"},
                              .stepValue = i + 1,
                              .limitValue = 0x1000}});
        }
    }

    void New(const QString& key)
    {
        // The key is copied into the handler, which runs during the click below, so the order of
        // the two calls matters.
        user.ExpectDialog([key](QDialog& choice) {
            Choose(Find<QComboBox>(choice, "key"), key);
            Click(choice, QDialogButtonBox::Ok);
        });
        Click(Button("new"));
    }

    void Delete(QMessageBox::StandardButton answer)
    {
        user.ExpectQuestion(answer);
        Click(Button("delete"));
    }

    QAbstractSpinBox& Number(const QString& name) { return Find<QAbstractSpinBox>(*dialog, name); }
    QComboBox& Combo(const QString& name) { return Find<QComboBox>(*dialog, name); }
    QAbstractButton& Button(const QString& name) { return Find<QAbstractButton>(*dialog, name); }

    Project project = SampleProject();
    // Empty until Open(), which lets a test change `project` first. The accessors above
    // dereference it, so they must not be called earlier.
    std::optional<CChiefButtonDlg> dialog;
};

TEST_F(ChiefButtonDialog, OkStoresTheNewButtonsAndWhichIsCurrent)
{
    project.m_defaultStationId = 7;
    project.m_defaultPort = Port::Com1;
    Open();
    EXPECT_FALSE(Button("Coil").isEnabled());

    New("'F2'KEY");
    New("'ESC'KEY");
    Click(Button("Set Register"));
    Choose(Combo("type"), "Dword Element");
    Choose(Combo("element"), "DD3");
    Type(Number("parameter"), "4294967295");
    Type(Number("stationId"), "0");
    Click(Button("RS485"));
    // Two buttons have been added and edited by now, yet the document still holds the old project.
    EXPECT_EQ(document.GetProject(), project);
    Click(*dialog, QDialogButtonBox::Ok);

    // An untouched new button is a coil on M0 that takes station 7 and COM1 from the project's
    // defaults.
    const ChiefButtonEntry coil{PanelKeyCode::F2,
                                7,
                                Port::Com1,
                                {.binding = {ElementWidth::Bit, "M", "M0"},
                                 .numberFormat = NumberFormat::Unsigned,
                                 .setValue = 65535,
                                 .stepValue = 0}};
    // The second button differs just where it was edited; the rest of its function must still
    // equal that of a new one.
    ChiefButtonEntry dword{PanelKeyCode::Esc, 0, Port::Rs485, coil.function};
    dword.function.kind = FunctionKind::Register;
    dword.function.binding = {ElementWidth::Dword, "DD", "DD3"};
    dword.function.setValue = 0xFFFFFFFF;
    EXPECT_THAT(document.GetProject().m_chiefButtons, ElementsAre(coil, dword));
    EXPECT_EQ(document.GetProject().m_chiefButtonIndex, 1U);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(ChiefButtonDialog, BrowsingShowsEachButtonAndChangesNone)
{
    AddButtons(3);
    // The middle button gets values that a careless refresh would alter: a limit of 0xFFFF that
    // reads -1 as a signed word, and a group name that the controls must not replace.
    KeyFunction& odd = project.m_chiefButtons[1].function;
    odd.numberFormat = NumberFormat::Signed;
    odd.limitValue = 0xFFFF;
    odd.binding.groupName = "Gone";
    // Index 9 lies beyond the three buttons, and the dialog falls back to the first.
    project.m_chiefButtonIndex = 9;
    Open();

    EXPECT_EQ(Combo("key").currentText(), "'LEFT'KEY");
    Choose(Combo("key"), "'RIGHT'KEY");
    EXPECT_EQ(Number("limit").text(), "-1");
    Choose(Combo("key"), "'UP'KEY");
    // The limit 0x1000 appears as "1000", so these buttons show their numbers in hexadecimal.
    EXPECT_EQ(Number("limit").text(), "1000");
    EXPECT_EQ(Number("step").text(), "3");
    Click(*dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(document.GetProject().m_chiefButtons, project.m_chiefButtons);
}

TEST_F(ChiefButtonDialog, EscapeDiscardsEveryChange)
{
    AddButtons(2);
    Open();
    New("'F1'KEY");
    // Adding a button leaves the modified flag alone, while choosing an element sets it at once.
    // Escape restores the project but doesn't take the flag back.
    EXPECT_FALSE(document.IsModified());
    Choose(Combo("element"), "M9");
    QTest::keyClick(&*dialog, Qt::Key_Escape);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(document.GetProject(), project);
    EXPECT_TRUE(document.IsModified()) << "an element was chosen";
}

TEST_F(ChiefButtonDialog, DeleteAsksAndMovesOnToANeighbour)
{
    AddButtons(3);
    project.m_chiefButtonIndex = 1;
    Open();

    // Starting at index 1, No keeps 'RIGHT'. The first Yes lets the next button, 'UP', move into
    // its place; the second removes the last in the list, so the selection steps back to 'LEFT'.
    Delete(QMessageBox::No);
    EXPECT_EQ(Combo("key").currentText(), "'RIGHT'KEY");
    Delete(QMessageBox::Yes);
    EXPECT_EQ(Combo("key").currentText(), "'UP'KEY");
    EXPECT_EQ(Number("step").text(), "3");
    Delete(QMessageBox::Yes);
    EXPECT_EQ(Combo("key").currentText(), "'LEFT'KEY");
    Delete(QMessageBox::Yes);
    EXPECT_FALSE(Button("Coil").isEnabled());
    // One No and three Yes make four questions. Taking the messages also empties the record for
    // the check below.
    EXPECT_THAT(user.TakeMessages(),
                testing::Contains("Do you want to delete current chief button?").Times(4));

    // With no button left the click asks nothing, so no answer is registered here.
    Click(Button("delete"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("There isn't item to be deleted!"));
}

TEST_F(ChiefButtonDialog, NewAddsNothingWhenCancelledOrFull)
{
    AddButtons(15);
    Open();
    user.ExpectDialog([](QDialog& choice) { Click(choice, QDialogButtonBox::Cancel); });
    Click(Button("new"));
    EXPECT_EQ(Combo("key").count(), 15);

    // The sixteenth button is the last that fits. The next click gives a message in place of the
    // key dialog, hence no ExpectDialog.
    New("'F4'KEY");
    Click(Button("new"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Chief button number is maximal!"));
    EXPECT_EQ(Combo("key").count(), 16);
}

} // namespace
} // namespace pelmo::test
