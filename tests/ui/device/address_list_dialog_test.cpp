/*
 * Runs the address list editor as a modal dialog on a test document and checks what reaches the
 * grid, the document and the device file. Edit queues a callback and then opens the editor; the
 * callback plays the user's part and has to close the dialog before Edit can return. Questions and
 * inner dialogs are answered in the same way, so an expectation is queued before the step that
 * brings it up. Message and question texts collect in one list, which a test takes and compares in
 * order.
 */
#include "ui/device/address_list_dialog.h"

#include "core/support/messages.h"
#include "support/ui/window_test.h"
#include "ui/device/address_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum AddressGridModel::Column;

constexpr auto kOk = QDialogButtonBox::Ok;
constexpr auto kCancel = QDialogButtonBox::Cancel;

class AddressListEditor : public WindowTest
{
protected:
    /// Opens the editor on the document. `use` has to close it.
    void Edit(const std::function<void()>& use)
    {
        user.ExpectDialog([&](QDialog& opened) {
            dialog = &opened;
            grid = &Find<CAddressListCtrl>(opened, "grid");
            use();
        });
        EditAddressList(document, nullptr);
    }

    QPoint At(int row, int column) const
    {
        const QModelIndex cell = grid->model()->index(row, column);
        grid->scrollTo(cell);
        return grid->visualRect(cell).center();
    }

    void ClickCell(int row, int column, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, At(row, column));
    }

    void ClickTab(int index) const
    {
        auto& tabs = Find<QTabBar>(*dialog, "groups");
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    }

    /// Types into whatever has the keyboard; "\t", "\r" and "\x1B" are Tab, Enter and Esc.
    void Keys(std::string_view text) const
    {
        // The focus widget is looked up for each character, since a Tab or Enter in the text moves
        // the keyboard to another cell.
        for (const char key : text)
            QTest::keyClick(dialog->focusWidget(), key);
    }

    void Press(Qt::Key key) const { QTest::keyClick(dialog->focusWidget(), key); }
    void Command(const char* name) const { Find<QAction>(*dialog, name).trigger(); }
    QString Cell(int row, int column) const
    {
        return grid->model()->index(row, column).data().toString();
    }

    const std::vector<ElementGroup>& Groups() const { return document.GetAddressList().Groups(); }
    // Reads the file anew, so a comparison with the document shows what was really written.
    AddressList ListInFile(const char* device = "Plc") const
    {
        return ReadAddressListFile(files, *BareName::From(device)).device.m_addressGroups;
    }

    // Both pointers are filled in by Edit and meant for use inside its callback, while the dialog
    // is open.
    QDialog* dialog = nullptr;
    CAddressListCtrl* grid = nullptr;
};

TEST_F(AddressListEditor, EditsCellsByMouseAndKeyboard)
{
    Edit([&] {
        // The group has 64 elements, so row 64 is the first blank one, and its address can't be
        // edited while it has no name.
        ClickCell(64, kAddress);
        EXPECT_FALSE(grid->IsEditing());
        ClickCell(66, kName);
        Keys("P");
        EXPECT_EQ(Cell(66, kNumber), "67");
        // The rows run on ten past the last one in use: 67 + 10 = 77, as 64 + 10 made 74 before.
        EXPECT_EQ(grid->model()->rowCount(), 77);
        // Characters that a cell doesn't take are dropped: u;m=p leaves ump, 12a45 stops at four
        // digits as 12A4, and 1.0f becomes 10F. Tab and Enter go from a name to its address, and
        // Enter goes from there to the name in the next row.
        Keys("u;m=p\t12a45\rFan\r1.0f");

        ClickTab(2);
        ClickCell(0, kAddress);
        // Addresses in this group carry a bit digit: 1a2.ff keeps one f, which is bit 15. Down
        // stores it and moves to the next row, where Esc drops the 7.
        Keys("1a2.ff");
        Press(Qt::Key_Down);
        Keys("7\x1B");
        Click(*dialog, kOk);
    });
    ASSERT_EQ(Groups()[0].items.size(), 66U);
    // Typed in row 66 but stored at index 64: the two blank rows before it leave no gap.
    EXPECT_EQ(Groups()[0].items[64], (AddressElement{"Pump", 0x12A4}));
    EXPECT_EQ(Groups()[0].items[65], (AddressElement{"Fan", 0x10F}));
    EXPECT_EQ(Groups()[2].items[0], (AddressElement{"B100.0", 0x1A2, 15}));
    EXPECT_EQ(Groups()[2].items[1], (AddressElement{"B100.1", 100, 1}));
    EXPECT_EQ(ListInFile(), document.GetAddressList());
    EXPECT_TRUE(document.IsModified());
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
}

TEST_F(AddressListEditor, RefusesARepeatedNameHoweverTheEditEnds)
{
    Edit([&] {
        ClickCell(1, kName);
        Keys("M0");
        // Ten ways to leave the cell, from keys and clicks to a command, OK and a bare change of
        // focus.
        const std::function<void()> endings[] = {[&] { Keys("\t"); },
                                                 [&] { Keys("\r"); },
                                                 [&] { Press(Qt::Key_Up); },
                                                 [&] { Press(Qt::Key_PageDown); },
                                                 [&] { ClickCell(3, kName); },
                                                 [&] { ClickCell(3, kNumber); },
                                                 [&] { ClickTab(1); },
                                                 [&] { Command("newElement"); },
                                                 [&] { Click(*dialog, kOk); },
                                                 [&] { Find<QDialogButtonBox>(*dialog, {}).button(kOk)->setFocus(); }};
        for (const auto& end : endings) {
            ShowWindow(*dialog);
            end();
            // Lets queued events run, so that a second message arriving late would break the match
            // below.
            QApplication::processEvents();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kNameOrAddressRepeated));
            EXPECT_TRUE(grid->IsEditing());
            EXPECT_EQ(grid->currentIndex().row(), 1);
        }
        Click(*dialog, kCancel);
    });
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    EXPECT_EQ(document.GetDevice(), SampleDevice());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(AddressListEditor, ShowsTheRowThatHasNoAddress)
{
    Edit([&] {
        ClickCell(64, kName);
        Keys("Pump");
        ClickCell(0, kNumber);
        ClickTab(1);
        Command("save");
        Click(*dialog, kOk);
        // The steps after the typing draw three refusals in all, and the group with the unfinished
        // row is the one on show.
        EXPECT_EQ(user.TakeMessages(), QStringList(3, msg::kAddressFormat));
        EXPECT_EQ(Find<QTabBar>(*dialog, "groups").currentIndex(), 0);
        // Typed without a click: the refusal has put the editor on the missing address.
        Keys("40");
        Click(*dialog, kOk);
    });
    EXPECT_EQ(Groups()[0].items.back(), (AddressElement{"Pump", 0x40}));
}

TEST_F(AddressListEditor, SelectsRowsByTheirNumbersAndDeletesThem)
{
    Edit([&] {
        // Shift needs an earlier click to extend from; without one nothing is selected, and the
        // command says so.
        ClickCell(2, kNumber, Qt::ShiftModifier);
        Command("deleteElement");
        EXPECT_THAT(user.TakeMessages(), ElementsAre("Please select  item of deleted!"));

        // Dragged upwards and let go over a name: the range still covers rows 5 to 7.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, At(7, kNumber));
        QTest::mouseMove(grid->viewport(), At(5, kName));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, At(5, kName));
        EXPECT_THAT(grid->GetSelectedRows(), ElementsAre(5, 6, 7));
        ClickCell(0, kName);
        EXPECT_THAT(grid->GetSelectedRows(), IsEmpty());

        // The clicks select 3, then 1 to 3, then 1 and 3 without 2, and at last the blank row 70
        // as well. Deleting takes out M1 and M3, so 64 elements become 62.
        ClickCell(3, kNumber);
        ClickCell(1, kNumber, Qt::ShiftModifier);
        ClickCell(2, kNumber, Qt::ControlModifier);
        ClickCell(70, kNumber, Qt::ControlModifier);
        user.ExpectQuestion(QMessageBox::Yes);
        Press(Qt::Key_Delete);
        Click(*dialog, kOk);
    });
    const AddressList list = ListInFile();
    EXPECT_EQ(list.Groups()[0].items.size(), 62U);
    EXPECT_FALSE(list.FindElement(0, "M1") || list.FindElement(0, "M3"));
}

TEST_F(AddressListEditor, ADragHeldOutsideTheGridGoesOnSelecting)
{
    Edit([&] {
        // The pointer is moved once, to a height that may lie above or below the grid. No further
        // move is sent, so the selection has to grow by the grid's own doing.
        const auto holdUntilSelected = [&](int y, std::size_t row) {
            QTest::mouseMove(grid->viewport(), {5, y});
            return QTest::qWaitFor([&] { return grid->GetSelectedRows().contains(row); }, 30000);
        };
        // Four rows past the one at the lower edge, so out of view until the grid scrolls.
        const int beyond = grid->rowAt(grid->viewport()->height()) + 4;
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, At(2, kNumber));
        EXPECT_TRUE(holdUntilSelected(grid->viewport()->height() + 2, beyond));
        EXPECT_TRUE(holdUntilSelected(-2, 0));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, {5, -2});
        EXPECT_THAT(grid->GetSelectedRows(), ElementsAre(0, 1, 2));
        Click(*dialog, kCancel);
    });
}

TEST_F(AddressListEditor, AddsABatchAndDeletesAGroup)
{
    Edit([&] {
        user.ExpectDialog([&](QDialog& batch) {
            Choose(Find<QComboBox>(batch, "group"), "D");
            Type(Find(batch, "elementName"), "D");
            Type(Find(batch, "address"), "a00");
            Click(Find<QAbstractButton>(batch, "batchNew"));
            // Numbers end at 65535, so a start there leaves room for one element, and the amount
            // falls back to 1 with a message.
            Type(Find(batch, "startNumber"), "65535");
            Type(Find(batch, "amount"), "2");
            EXPECT_EQ(Find<QLineEdit>(Find(batch, "amount"), {}).text(), "1");
            // The a is dropped while the box is decimal, leaving 99, which the HEX button turns
            // into 63. The batch is therefore D63 and D64 at A00 and A01, and D63 exists already.
            Type(Find(batch, "startNumber"), "9a9");
            Type(Find(batch, "amount"), "2");
            Click(Find<QAbstractButton>(batch, "HEX"));
            Click(batch, kOk);
        });
        user.ExpectQuestion(QMessageBox::Yes);
        Command("newElement");
        user.ExpectQuestion(QMessageBox::Yes);
        Command("deleteElementGroup");
        EXPECT_EQ(Cell(63, kAddress), "A00");
        Click(*dialog, kOk);
    });
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(msg::kBatchTooLong, "Element Name:D63has existed,replace it?",
                            "Do you want to delete current element group!"));
    EXPECT_EQ(ListInFile().Groups()[0].items.back(), (AddressElement{"D64", 0xA01}));
}

TEST_F(AddressListEditor, SaveAndSaveAsStoreTheListButWriteOnlyWhatWasAskedFor)
{
    Edit([&] {
        Command("save");
        EXPECT_THAT(user.TakeMessages(), IsEmpty());
        ClickCell(0, kName);
        Keys("Pump");
        // The answer No keeps the change out of the file, while the document takes it all the
        // same.
        user.ExpectQuestion(QMessageBox::No);
        Command("save");
        EXPECT_EQ(Groups()[0].items[0].name, "Pump");

        // The name offered at first belongs to an existing device and is refused; the spaces round
        // Copy are trimmed.
        user.ExpectDialog([](QDialog& name) {
            Click(name, kOk);
            Type(Find(name, "deviceName"), " Copy ");
            Click(name, kOk);
        });
        Command("saveAs");
        Command("exit");
    });
    EXPECT_THAT(user.TakeMessages(), ElementsAre("Address list has changed,do you save it?",
                                                 msg::kDeviceNameExists, "Save successfull!"));
    EXPECT_EQ(ListInFile("Copy"), document.GetAddressList());
    EXPECT_EQ(ListInFile(), SampleDevice().m_addressGroups);
    EXPECT_EQ(document.GetDevice().m_deviceName.Text(), "Plc");
}

TEST_F(AddressListEditor, AFailedWriteIsReportedAndKeepsTheEditorOpen)
{
    ASSERT_TRUE(QDir(folder.filePath(kDeviceFolder)).removeRecursively());
    Edit([&] {
        ClickCell(0, kName); // counts as a change before anything is typed
        Click(*dialog, kOk);
        EXPECT_THAT(user.TakeMessages().join("|").toStdString(),
                    StartsWith(msg::kSaveAddressListFailed));
        user.ExpectQuestion(QMessageBox::Yes);
        Command("save");
        // The last message is the one to check, because the question about saving comes before it.
        EXPECT_THAT(user.TakeMessages().last().toStdString(),
                    StartsWith(msg::kSaveAddressListFailed));
        Click(*dialog, kCancel);
    });
}

TEST_F(AddressListEditor, ALockedListIsOnlyShown)
{
    document.EditTables([](Project& project) { project.m_device.m_embedAddressList = false; });
    Edit([&] {
        // None of these steps may change the name, select a row or bring up the question about
        // deleting.
        ClickCell(0, kName);
        Keys("x");
        ClickCell(0, kNumber);
        Press(Qt::Key_Delete);
        EXPECT_EQ(Cell(0, kName), "M0");
        EXPECT_THAT(grid->GetSelectedRows(), IsEmpty());
        for (const char* name :
             {"newElementGroup", "deleteElementGroup", "newElement", "deleteElement"})
            EXPECT_FALSE(Find<QAction>(*dialog, name).isEnabled()) << name;
        Click(*dialog, kOk);
    });
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
}

} // namespace
} // namespace pelmo::test
