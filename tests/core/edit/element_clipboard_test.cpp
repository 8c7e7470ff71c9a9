/*
 * Checks where pasted elements land and which of them are pasted. The clipboard holds what was
 * selected at the last copy or cut, and successive pastes go on from one another. Placing an
 * element leaves it selected, which is why the tests can copy straight afterwards.
 */
#include "core/model/edit/element_clipboard.h"
#include "core/model/edit/element_numbers.h"
#include "core/model/edit/selection.h"
#include "support/core/placed_elements.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using enum ElementKind;
using testing::ElementsAre;

class Pasting : public testing::Test
{
protected:
    /// Where the last of the copies lands.
    Point Paste(ScreenRecord& target)
    {
        clipboard.PasteElements(target, project);
        return target.elements.back()->GetPosition();
    }

    Project project = SampleProject();
    ScreenRecord& screen = project.GetCurScreen();
    ElementClipboard clipboard;
};

TEST_F(Pasting, StepsByEightAndBouncesOffTheEdges)
{
    Place(project, Histogram, {164, 5});
    clipboard.CopyElements(screen);
    // The histogram would step from 172 to 180 but is stopped at 176 and turns round, so x falls
    // from then on. y turns by itself, at 16 and again at 0.
    for (const Point next : {Point{172, 13}, {176, 16}, {168, 8}, {160, 0}, {152, 8}, {144, 16}})
        EXPECT_EQ(Paste(screen), next);
}

TEST_F(Pasting, TurnsAtZeroAndStandsStillWithoutRoom)
{
    // A width of 181 leaves x from 0 to 11, and the full height holds y at 0. A step that would
    // pass an edge ends there.
    Place(project, Graph, {11, 0})->SetSize({181, 64});
    clipboard.CopyElements(screen);
    for (const Point next : {Point{3, 0}, {0, 0}, {8, 0}, {11, 0}})
        EXPECT_EQ(Paste(screen), next);
}

TEST_F(Pasting, StartsAtTheCopiedPlaceAfterACutAndOnAnotherScreen)
{
    Place(project, Light, {20, 10});
    clipboard.CutElements(screen);
    ASSERT_TRUE(screen.elements.empty());
    EXPECT_EQ(Paste(screen), (Point{20, 10}));
    EXPECT_EQ(Paste(screen), (Point{28, 18}));

    ScreenRecord other{.number = 5};
    // Another screen starts at the copied place, and coming back to the first one starts there
    // again instead of going on from 28,18.
    EXPECT_EQ(Paste(other), (Point{20, 10}));
    EXPECT_EQ(Paste(screen), (Point{20, 10}));
}

TEST_F(Pasting, TheCopiesAreSelectedAndTakeFreeNumbersAndKeys)
{
    Place(project, StaticText);
    Place(project, StaticText)->m_number = 3;
    Place(project, FunctionKey);
    for (ElementRef& element : screen.elements)
        element->m_selected = true;
    clipboard.CopyElements(screen);
    Paste(screen);

    std::vector<std::string> selected;
    for (const std::size_t i : SelectedIndexes(screen.elements))
        selected.push_back(ElementLabel(*screen.elements[i]));
    EXPECT_THAT(selected, ElementsAre("T_002 TEXT", "T_004 TEXT", "B_002 'RIGHT'KEY"));
}

TEST_F(Pasting, LeavesOutTheKeysThatDoNotFit)
{
    // A screen takes 24 keys. With 23 there, the first paste adds one of the two copied keys and
    // the light; the second adds the light alone, which can then step freely.
    for (int i = 0; i < 23; ++i)
        Place(project, FunctionKey, {176, 48});
    Place(project, Light);
    screen.elements[0]->m_selected = screen.elements[1]->m_selected = true;
    clipboard.CopyElements(screen);

    EXPECT_EQ(Paste(screen), (Point{0, 0})); // the keys hold the group at the edges
    EXPECT_EQ(screen.elements.size(), 26U);
    EXPECT_EQ(Paste(screen), (Point{8, 8}));
    EXPECT_EQ(screen.elements.size(), 27U);
}

TEST_F(Pasting, CopyingNothingEmptiesTheClipboard)
{
    Place(project, Light);
    clipboard.CopyElements(screen);
    ASSERT_FALSE(clipboard.IsEmpty());
    DeselectAll(screen.elements);
    clipboard.CopyElements(screen);
    EXPECT_TRUE(clipboard.IsEmpty());
}

} // namespace
} // namespace pelmo::test
