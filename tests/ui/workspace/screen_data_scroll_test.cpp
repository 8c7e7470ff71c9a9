/*
 * Holds the mouse button down just outside the list's viewport, so that only time passing, not
 * further mouse moves, can scroll it. The fixture loads 120 lights, and its helpers let the event
 * loop run while they watch which row is on top. The selection is then read back from the
 * document, not from the list.
 */
#include "view_fixture.h"

#include <QListWidget>

namespace pelmo::test {
namespace {

using testing::ElementsAreArray;

/// Screen Data with more rows than it shows.
class ScreenDataScroll : public ViewTest
{
protected:
    ScreenDataScroll()
    {
        std::vector<Point> points;
        points.reserve(120);
        for (int i = 0; i < 120; ++i)
            points.push_back({(i % 12) * 16, (i / 12) * 6});
        StartWithLights(points);
    }

    int TopRow() const { return list.indexAt({x, 1}).row(); }
    int RowAt(int y) const { return list.indexAt({x, y}).row(); }

    bool HoldUntilTopRowIs(int row) const
    {
        return QTest::qWaitFor([&] { return TopRow() == row; }, 30000);
    }

    /// Gives the timer time for several steps.
    bool StaysStill() const
    {
        const int top = TopRow();
        QTest::qWait(300);
        return TopRow() == top;
    }

    /// The elements shown in these rows, as the document has them selected.
    ElementIndexes ElementsOfRows(int first, int last) const
    {
        ElementIndexes indexes;
        // Row 0 shows the last element, so counting rows down gives ascending indexes, the order
        // that the comparison needs: rows 2 to 4 of 120 give 115, 116, 117.
        for (int row = last; row >= first; --row)
            indexes.push_back(static_cast<std::size_t>(list.count() - 1 - row));
        return indexes;
    }

    QListWidget& list = Find<QListWidget>(view, "screenDataList");
    QWidget& viewport = *list.viewport();
    int x = viewport.width() / 2;
    QPoint below{x, viewport.height() + 3};
    QPoint above{x, -3};
};

TEST_F(ScreenDataScroll, ADragHeldAboveOrBelowScrollsRowByRow)
{
    const int shown = RowAt(viewport.height() - 1);
    ASSERT_GT(shown, 4);
    // Leaves enough rows below for the top row to reach 6 before the list ends.
    ASSERT_LT(shown, 100);
    // A fixed spot in the viewport: after scrolling another row lies under it, hence
    // RowAt(inside.y()) later.
    const QPoint inside = list.visualItemRect(list.item(shown / 2)).center();

    QTest::mousePress(&viewport, Qt::LeftButton, {}, list.visualItemRect(list.item(2)).center());
    QTest::mouseMove(&viewport, below);
    ASSERT_TRUE(HoldUntilTopRowIs(4));
    EXPECT_THAT(Selected(), ElementsAreArray(ElementsOfRows(2, RowAt(viewport.height() - 1))));

    // Back inside the list the scrolling stops, and the selection follows the pointer.
    QTest::mouseMove(&viewport, inside);
    EXPECT_TRUE(StaysStill());
    EXPECT_THAT(Selected(), ElementsAreArray(ElementsOfRows(2, RowAt(inside.y()))));

    QTest::mouseMove(&viewport, below);
    ASSERT_TRUE(HoldUntilTopRowIs(6));
    QTest::mouseRelease(&viewport, Qt::LeftButton, {}, below);
    EXPECT_TRUE(StaysStill());

    // Read before the drag, since scrolling up changes the row at this spot.
    const int anchor = RowAt(inside.y());
    QTest::mousePress(&viewport, Qt::LeftButton, {}, inside);
    QTest::mouseMove(&viewport, above);
    ASSERT_TRUE(HoldUntilTopRowIs(0));
    QTest::mouseRelease(&viewport, Qt::LeftButton, {}, above);
    EXPECT_THAT(Selected(), ElementsAreArray(ElementsOfRows(0, anchor)));
    EXPECT_FALSE(document.IsModified());
}

} // namespace
} // namespace pelmo::test
