/*
 * Checks how presses, bands, moves and drawing-order commands treat a list of lights spelled as a
 * string. The letter fixes a light's place and its case the selection, so "AbC" means three lights
 * with the first and third selected. Expected results are indexes into that list or whole lists
 * spelled the same way, which run from the back of the drawing to its front.
 */
#include "core/model/edit/selection.h"
#include "core/model/edit/z_order.h"
#include "core/model/element/light_element.h"
#include "support/core/placed_elements.h"

#include <gmock/gmock.h>

#include <cctype>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Lights of 16 x 16, ten pixels apart so that neighbours overlap. Capitals are selected.
ElementList Lights(std::string_view names)
{
    ElementList elements;
    for (const char name : names) {
        CLightElement light;
        // The place depends on the letter, not on the list index: 'b' stands at x = 10 * (1 + 1) =
        // 20 wherever it occurs. That is how a reordered list differs from the original when
        // compared.
        light.SetPosition({10 * (std::tolower(name) - 'a' + 1), 8});
        light.SetSize({16, 16});
        light.m_selected = std::isupper(name) != 0;
        elements.emplace_back(light);
    }
    return elements;
}

TEST(Selecting, APressSelectsTogglesOrKeeps)
{
    // The lights start at x = 10, 20 and 30, so 22 lies on the first two and 46 just past the
    // third. A toggle that leaves one light selected makes it active, while one that leaves two
    // makes none active.
    const struct
    {
        const char* before;
        int x;
        bool toggle;
        Selection after;
    } cases[] = {
        {"Abc", 22, false, {{1}, 1}},
        {"AbC", 27, false, {{1}, 1}},
        {"AbC", 40, false, {{0, 2}, 2}},
        {"ABc", 22, false, {{0, 1}, 0}},
        {"Abc", 40, true, {{0, 2}, 2}},
        {"AbC", 40, true, {{0}, 0}},
        {"ABC", 40, true, {{0, 1}, {}}},
        {"ABC", 46, false, {}},
        {"ABC", 9, true, {}},
    };
    for (const auto& [before, x, toggle, after] : cases)
        EXPECT_EQ(SelectionAfterPress(Lights(before), {x, 8}, toggle), after) << before << x;
}

TEST(Selecting, ABandMayMissTwoPixelsOfEachEdge)
{
    const auto inBand = [](Point from, Point to) {
        return ElementsInBand(Lights("abc"), BandBetween(from, to));
    };
    // The first light starts at (10, 8), so this band misses two columns and two rows of it.
    // Starting at 13 or ending at 24 loses the light.
    EXPECT_THAT(inBand({12, 10}, {25, 23}), ElementsAre(0));
    EXPECT_THAT(inBand({13, 10}, {25, 23}), IsEmpty());
    EXPECT_THAT(inBand({12, 10}, {24, 23}), IsEmpty());
    EXPECT_THAT(inBand({300, -20}, {20, 40}), ElementsAre(1, 2));
    // Corners may come in any order, and the band is cut to the panel: 300 becomes 191, -20
    // becomes 0 and 90 becomes 63.
    EXPECT_EQ(BandBetween({300, -20}, {20, 90}), (Rect{20, 0, 191, 63}));
}

TEST(Moving, TheSelectionStopsAsOneBlock)
{
    ElementList elements = Lights("CbA");
    MoveSelection(elements, {-50, 3});
    // The leftmost selected light stood at 10, so both selected lights move by -10 instead of -50
    // and keep their distance of 20.
    EXPECT_THAT(PositionsOf(elements), ElementsAre(Point{20, 11}, Point{20, 8}, Point{0, 11}));
    MoveSelection(elements, {500, 500});
    EXPECT_THAT(PositionsOf(elements), ElementsAre(Point{176, 48}, Point{20, 8}, Point{156, 48}));
}

TEST(Moving, AnElementLargerThanThePanelStopsAtZero)
{
    ElementList elements = Lights("A");
    elements[0]->SetSize({200, 80});
    MoveSelection(elements, {1, 0});
    EXPECT_EQ(elements[0]->GetPosition(), Point{});
}

TEST(DrawingOrder, EachCommandMovesTheSelectedElementsOrRefuses)
{
    // MoveDownOneFloor takes each run of selected lights past one neighbour, and leaves "AbC"
    // alone because its first light is already at the back.
    const struct
    {
        void (*command)(ElementList&);
        const char* before;
        const char* after;
    } cases[] = {
        {SendToBack, "aBcD", "BDac"},
        {SendToBack, "AbC", "ACb"},
        {BringToFront, "AbCd", "bdAC"},
        {BringToFront, "AbC", "AbC"},
        {MoveDownOneFloor, "aBCdE", "BCaEd"},
        {MoveDownOneFloor, "AbC", "AbC"},
        {MoveUpOneFloor, "AbCDe", "bAeCD"},
        {MoveUpOneFloor, "AbC", "AbC"},
        {BringToFront, "", ""},
        {MoveUpOneFloor, "", ""},
    };
    for (const auto& [command, before, after] : cases) {
        ElementList elements = Lights(before);
        command(elements);
        EXPECT_EQ(elements, Lights(after)) << before << " to " << after;
    }
}

} // namespace
} // namespace pelmo::test
