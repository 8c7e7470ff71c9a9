/*
 * Plays mouse and key events into the address grid and checks which rows are selected, which row
 * is at the top and what the cells hold. The helpers turn a row and column into a point in the
 * viewport, which the tests then click or drag to. Scrolling during a drag runs on a timer, so the
 * drag test waits in the event loop until the grid has reached a given top row. Both tests build
 * on the state left by their earlier steps, so the order of the steps matters.
 */
#include "ui/device/address_grid.h"

#include "support/ui/window_test.h"
#include "ui/device/address_list_dialog.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum AddressGridModel::Column;

/// The address list editor on the sample device, whose first group fills 74 rows.
class AddressGrid : public ProgramTest
{
protected:
    AddressGrid() { ShowWindow(dialog); }

    // visualRect depends on the scroll position, so the cell is scrolled into view first. This can
    // change the top row.
    QPoint At(int row, int column) const
    {
        const QModelIndex cell = grid.model()->index(row, column);
        grid.scrollTo(cell);
        return grid.visualRect(cell).center();
    }

    void ClickCell(int row, int column, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, keys, At(row, column));
    }

    /// Opens the editor there and leaves it with Esc.
    void LeaveNameCell(int row) const
    {
        ClickCell(row, kName);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    void SelectByNumbers(int first, int last) const
    {
        ClickCell(first, kNumber);
        ClickCell(last, kNumber, Qt::ShiftModifier);
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            names.append(grid.model()->index(row, kName).data().toString());
        return names;
    }

    int TopRow() const { return grid.rowAt(0); }

    /// Holds the pointer still until the grid has scrolled to the row.
    bool HoldUntilTopRowIs(int row) const
    {
        // qWaitFor runs the event loop, so the grid's timer goes on firing, and it returns as soon
        // as the row is at the top. A grid that doesn't get there fails after 30 seconds.
        return QTest::qWaitFor([&] { return TopRow() == row; }, 30000);
    }

    /// Gives the timer time for several steps.
    bool StaysStill() const
    {
        const int top = TopRow();
        QTest::qWait(500);
        return TopRow() == top;
    }

    // Both ends are included: Rows(2, 4) gives 2, 3, 4.
    static std::vector<std::size_t> Rows(std::size_t first, std::size_t last)
    {
        std::vector<std::size_t> rows;
        for (std::size_t row = first; row <= last; ++row)
            rows.push_back(row);
        return rows;
    }

    // Has to be declared before grid, which is looked up inside it.
    CAddressListDlg dialog{SampleDevice(), files, CAddressListDlg::Purpose::CurrentDevice};
    CAddressListCtrl& grid = Find<CAddressListCtrl>(dialog, "grid");
};

TEST_F(AddressGrid, StrayKeysNeitherMoveNorSelectNorOverwrite)
{
    struct Stray
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const auto nameOf = [](const Stray& stray) {
        return QKeySequence(stray.key | stray.modifiers).toString().toStdString();
    };
    const Stray strays[] = {{Qt::Key_Down, {}},
                            {Qt::Key_Up, {}},
                            {Qt::Key_PageDown, {}},
                            {Qt::Key_PageUp, {}},
                            {Qt::Key_End, {}},
                            {Qt::Key_Home, {}},
                            {Qt::Key_Right, {}},
                            {Qt::Key_Left, {}},
                            {Qt::Key_Down, Qt::ShiftModifier},
                            {Qt::Key_End, Qt::ShiftModifier},
                            {Qt::Key_Space, {}},
                            {Qt::Key_A, Qt::ControlModifier},
                            {Qt::Key_X, {}},
                            {Qt::Key_7, {}}};
    // The keyboard comes to the grid from a name cell, and then with rows chosen by their numbers.
    const std::function<void()> starts[] = {[&] { LeaveNameCell(3); },
                                            [&] { SelectByNumbers(5, 6); }};
    const QStringList names = Names();
    for (const auto& start : starts) {
        start();
        ASSERT_TRUE(grid.hasFocus());
        // Taken after the start, as its clicks may themselves select or scroll.
        const std::set<std::size_t> selected = grid.GetSelectedRows();
        const int top = TopRow();
        for (const Stray& stray : strays) {
            QTest::keyClick(&grid, stray.key, stray.modifiers);
            EXPECT_FALSE(grid.IsEditing()) << nameOf(stray);
            EXPECT_EQ(grid.GetSelectedRows(), selected) << nameOf(stray);
            EXPECT_EQ(TopRow(), top) << nameOf(stray);
            EXPECT_EQ(Names(), names) << nameOf(stray);
            EXPECT_TRUE(grid.hasFocus()) << nameOf(stray);
        }
    }

    // F2 still opens the editor on purpose, and Delete acts on the rows chosen by the mouse.
    LeaveNameCell(3);
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_TRUE(grid.IsEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    SelectByNumbers(5, 6);
    // One more stray key between choosing and deleting: the two rows have to stay chosen.
    QTest::keyClick(&grid, Qt::Key_PageDown);
    user.ExpectQuestion(QMessageBox::Yes);
    QTest::keyClick(&grid, Qt::Key_Delete);
    // Rows 5 and 6 held M5 and M6, so M7 and M8 move up behind M4.
    EXPECT_EQ(Names().mid(4, 3), QStringList({"M4", "M7", "M8"}));
    EXPECT_EQ(Names().size(), names.size() - 2);
}

TEST_F(AddressGrid, ADragNearTheTopOrBottomScrollsRowByRow)
{
    QWidget& viewport = *grid.viewport();
    const int x = At(0, kNumber).x();
    const QPoint nearBottom(x, viewport.height() - 40);
    const QPoint nearTop(x, 3);
    const QPoint middle(x, viewport.height() / 2);
    // The drag starts on row 2, so both lower points must lie on later rows. rowAt gives -1 where
    // there is no row, which fails here too.
    ASSERT_GT(grid.rowAt(nearBottom.y()), 2);
    ASSERT_EQ(grid.rowAt(nearTop.y()), 0);
    ASSERT_GT(grid.rowAt(middle.y()), 2);

    QTest::mousePress(&viewport, Qt::LeftButton, {}, At(2, kNumber));
    QTest::mouseMove(&viewport, nearBottom);
    // Row 2, where the drag began, is now out of view above the top row and still has to be
    // selected. The other end is read from the grid again, because scrolling has put a later row
    // under the unmoved pointer.
    ASSERT_TRUE(HoldUntilTopRowIs(3));
    EXPECT_THAT(grid.GetSelectedRows(), ElementsAreArray(Rows(2, grid.rowAt(nearBottom.y()))));

    // Between the two edges the grid stands still, and the selection follows the pointer.
    QTest::mouseMove(&viewport, middle);
    EXPECT_TRUE(StaysStill());
    EXPECT_THAT(grid.GetSelectedRows(), ElementsAreArray(Rows(2, grid.rowAt(middle.y()))));

    // The pointer is now above the start, so the range turns round and runs from row 2 up to row
    // 0.
    QTest::mouseMove(&viewport, nearTop);
    ASSERT_TRUE(HoldUntilTopRowIs(0));
    EXPECT_THAT(grid.GetSelectedRows(), ElementsAre(0, 1, 2));

    QTest::mouseMove(&viewport, nearBottom);
    ASSERT_TRUE(HoldUntilTopRowIs(1));
    // The release has to stop the timer although the pointer stays near the edge.
    QTest::mouseRelease(&viewport, Qt::LeftButton, {}, nearBottom);
    EXPECT_TRUE(StaysStill());
    EXPECT_THAT(grid.GetSelectedRows(), ElementsAreArray(Rows(2, grid.rowAt(nearBottom.y()))));

    // Without a drag in the number column, the pointer near the edge does nothing.
    ClickCell(TopRow(), kName);
    // The click has let go of the button and cleared the rows of the last drag, so a row selected
    // below could come only from this move.
    QTest::mouseMove(&viewport, nearBottom);
    EXPECT_TRUE(StaysStill());
    EXPECT_THAT(grid.GetSelectedRows(), IsEmpty());
}

} // namespace
} // namespace pelmo::test
