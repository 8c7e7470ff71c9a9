/*
 * Drives the workspace view through mouse, keyboard and commands, and checks the result in the
 * document, the canvas and the list of elements. The first group covers the view as a whole: its
 * size, its simulating state, jumps between screens and the Tab order. The second works on the
 * list, whose rows run opposite to the element indexes, so the last element is in row 0. Both rely
 * on the fixture's shown window, because clicks and focus need real geometry.
 */
#include "view_fixture.h"

#include <QAbstractButton>
#include <QListWidget>

namespace pelmo::test {
namespace {

using enum ElementKind;
using testing::ElementsAre;
using testing::IsEmpty;

using View = ViewTest;

TEST_F(View, IsBlankUntilThereIsAProject)
{
    CRZ42TextDoc fresh(files);
    CRZ42TextView blank(fresh);
    ShowWindow(blank);
    EXPECT_FALSE(Find(blank, "canvas").isVisible() || blank.CanUseTool(Light));
    fresh.NewProject(SampleProject());
    EXPECT_TRUE(Find(blank, "canvas").isVisible() && blank.CanUseTool(Light));
}

TEST_F(View, TheCanvasFollowsTheWindowInWholeMultiples)
{
    // The three sizes are 4, 7 and 2 times 192 x 64. The fixture's At() divides by the panel's
    // width in integers, so a canvas of any other width would put its clicks off target.
    EXPECT_EQ(canvas.size(), QSize(768, 256));
    EXPECT_GE(Find(view, "propertyPanes").height(), 360);
    view.resize(1800, 900);
    EXPECT_EQ(canvas.size(), QSize(1344, 448));
    view.resize(700, 500);
    EXPECT_EQ(canvas.size(), QSize(384, 128));
}

TEST_F(View, SimulatingHidesTheWorkspaceAndIgnoresItsCommands)
{
    PlaceAt(Light, {10, 10});
    // Copying first gives CanPaste() a reason to be true, so that its refusal below can only come
    // from simulating. The tool and the list are switched on for the same purpose, and both are
    // expected to be off afterwards.
    view.OnCopyElem();
    view.SetTool(Register);
    view.OnShowScreenData();
    const Project before = document.GetProject();

    view.SetSimulating(true);
    EXPECT_FALSE(canvas.isVisible() || Find(view, "propertyPanes").isVisible());
    EXPECT_FALSE(view.CanPaste() || view.CanEditSelection() || view.GetTool());
    view.OnPasteElem();
    view.OnCutElem();
    view.OnDeleteElem();
    view.SetTool(Light);
    EXPECT_EQ(document.GetProject(), before);

    view.SetSimulating(false);
    EXPECT_TRUE(canvas.isVisible() && view.CanPaste());
    EXPECT_FALSE(Find(view, "screenData").isVisible() || view.GetTool());
}

TEST_F(View, GoesToAnElementOfAnotherScreen)
{
    Project project = SampleProject();
    project.m_screens.push_back({.number = 9});
    project.m_curScreen = 9;
    Place(project, Register);
    Place(project, Light);
    project.m_curScreen = 1;
    document.NewProject(project);

    // The first argument is a position, not a screen number: position 1 holds screen number 9,
    // while number 1 is the current screen.
    view.GoToScreen(1, 0);
    EXPECT_EQ(document.GetCurScreen().number, 9);
    EXPECT_THAT(Selected(), ElementsAre(0));
    EXPECT_EQ(document.GetActiveElement()->GetKind(), Register);
}

TEST_F(View, TabLeadsThroughTheListAndThePaneInReadingOrder)
{
    const auto walk = [this] {
        QStringList names;
        canvas.setFocus();
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(view.focusWidget()->objectName(), "screenDataList");
        // The first Tab, to the list, is checked apart and left out of the names. The walk ends
        // when focus is back on the canvas, or after 40 names if it never returns.
        for (PressKey(Qt::Key_Tab); !canvas.hasFocus() && names.size() < 40; PressKey(Qt::Key_Tab))
            names.append(view.focusWidget()->objectName());
        return names.join(' ');
    };
    EXPECT_EQ(walk(), "screenDescription upKeyToScreen downKeyToScreen RS485");
    PlaceAt(Register, {0, 0});
    Click(Find<QAbstractButton>(view, "set"));
    EXPECT_EQ(walk(), "x y double reverse type group element stationId registerNum DECIMALIST "
                      "signed inputDigit pointDigit Right Indent set encrypt dataSource upperLimit "
                      "lowerLimit");
    PlaceAt(FunctionKey, {0, 0});
    Click(Find<QAbstractButton>(view, "Increase"));
    EXPECT_EQ(walk(), "x y hand double reverse hide key Increase type group element stationId "
                      "numberFormat registerNum step limit encrypt");
}

class ScreenData : public ViewTest
{
protected:
    // The rectangle is in viewport coordinates, so mouse events built from it must go to
    // list.viewport(), not to the list.
    QPoint Row(int row) const { return list.visualItemRect(list.item(row)).center(); }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, Row(row));
    }

    /// A star marks the selected ones.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < list.count(); ++row)
            rows.append(list.item(row)->text() + (list.item(row)->isSelected() ? "*" : ""));
        return rows;
    }

    QListWidget& list = Find<QListWidget>(view, "screenDataList");
};

TEST_F(ScreenData, FollowsTheCanvasWithTheTopmostElementFirst)
{
    PlaceAt(FunctionKey, {0, 1});
    PlaceAt(Register, {50, 0});
    EXPECT_THAT(Rows(), ElementsAre("R_001 D0*", "B_001 'LEFT'KEY"));
    // Sending the register to the back makes it element 0, which moves it to the last row while it
    // stays selected.
    view.OnSendToBack();
    EXPECT_THAT(Rows(), ElementsAre("B_001 'LEFT'KEY", "R_001 D0*"));
    view.OnDeleteElem();
    EXPECT_THAT(Rows(), ElementsAre("B_001 'LEFT'KEY"));
    UndoAll();
    EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(ScreenData, SelectsByClickCtrlShiftAndDrag)
{
    StartWithLights({{0, 0}, {20, 0}, {40, 0}, {60, 0}});
    ClickRow(0);
    EXPECT_EQ(document.GetActiveElement()->m_number, 4);
    // Extends from row 0 to row 2, which are elements 3 down to 1. With several selected there is
    // no active element.
    ClickRow(2, Qt::ShiftModifier);
    EXPECT_THAT(Selected(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(document.GetActiveElement());
    ClickRow(1, Qt::ControlModifier);
    EXPECT_THAT(Selected(), ElementsAre(1, 3));

    // The drag starts at row 3, reaches row 1 and returns to row 2. Row 1 has to drop out again,
    // leaving rows 3 and 2, which are elements 0 and 1; the earlier selection is replaced.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, Row(3));
    QTest::mouseMove(list.viewport(), Row(1));
    QTest::mouseMove(list.viewport(), Row(2));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, Row(2));
    EXPECT_THAT(Selected(), ElementsAre(0, 1));

    // Lands in the empty space under the last row, which clears the selection.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, Row(3) + QPoint(0, 200));
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ScreenData, AClickShowsThePaneOfAnElementThatABandSelected)
{
    StartWithLights({{10, 10}});
    DragThrough({{2, 2}, {40, 40}});
    ASSERT_THAT(Rows(), ElementsAre("L_001 M0*"));
    // A band selects even a single element without making it active, so the click must do so
    // although the row's selection does not change.
    ASSERT_FALSE(document.GetActiveElement());
    ClickRow(0);
    EXPECT_TRUE(Find(view, "lightProperty").isVisible());
}

TEST_F(ScreenData, ArrowsDoNothingButDeleteWorks)
{
    StartWithLights({{10, 10}, {40, 10}});
    ClickRow(0);
    PressKey(Qt::Key_Down);
    EXPECT_THAT(Selected(), ElementsAre(1));
    EXPECT_FALSE(document.IsModified());
    PressKey(Qt::Key_Delete);
    // Row 0 was the light at {40, 10}; had the arrow moved the selection, the other one would have
    // been deleted.
    EXPECT_THAT(Positions(), ElementsAre(Point{10, 10}));
}

TEST_F(ScreenData, NumbersAnOldProjectsElementsWithoutModifyingIt)
{
    Project project = SampleProject();
    Place(project, Light)->m_number = 0;
    Place(project, Light)->m_number = 0;
    DeselectAll(project.GetCurScreen().elements);
    document.NewProject(project);

    // Numbers are given in element order, 1 and then 2, so the list shows the second one first.
    EXPECT_THAT(Rows(), ElementsAre("L_002 M0", "L_001 M0"));
    EXPECT_EQ(document.GetCurElements()[1]->m_number, 2);
    EXPECT_FALSE(document.IsModified() || document.CanUndo());
}

} // namespace
} // namespace pelmo::test
