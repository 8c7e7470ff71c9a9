/*
 * Checks what an element looks like right after it is placed on a screen, how elements are
 * numbered and limited, and how a picture is reduced to black and white at panel size. Placing
 * picks the size, number, address, station and key, then moves the element so that it lies inside
 * the 192 by 64 panel. The picture tests stand apart and use no project.
 */
#include "core/model/edit/element_numbers.h"
#include "core/model/edit/picture_import.h"
#include "core/model/edit/selection.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "support/core/placed_elements.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using enum ElementKind;
using testing::ElementsAre;

// Gives each test a fresh sample project and direct access to the elements of its current screen.
class Placement : public testing::Test
{
protected:
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const ElementRef& element : elements)
            labels.push_back(ElementLabel(*element));
        return labels;
    }

    Project project = SampleProject();
    // This must be declared after the project, since members are initialised in that order. It
    // refers to the list of the screen that was current at construction and does not follow a
    // later change of screen.
    ElementList& elements = project.GetCurScreen().elements;
};

TEST_F(Placement, EachKindHasItsSizeAndBindingAndStopsAtTheEdges)
{
    // The point {185, 60} is too close to the corner for these sizes, so each element is pushed
    // back until it ends at 192 and 64. Dynamic text is 96 wide and therefore starts at 96. The
    // default station 7 goes to elements with an address or a key, while static text and bitmaps
    // stay at 1.
    const struct
    {
        ElementKind kind;
        Point corner;
        const char* label;
        int stationId;
    } cases[] = {
        {Light, {176, 48}, "L_001 M0", 7},        {FunctionKey, {176, 48}, "B_001 'LEFT'KEY", 7},
        {StaticText, {160, 48}, "T_001 TEXT", 1}, {DynamicText, {96, 48}, "DT_001 M0", 7},
        {Register, {152, 48}, "R_001 D0", 7},     {Histogram, {176, 16}, "H_001 D0", 7},
        {Graph, {136, 16}, "G_001 D0", 7},        {Bitmap, {160, 48}, "P_001 (160,48,32,16)", 1},
    };
    project.m_defaultStationId = 7;
    for (const auto& [kind, corner, label, stationId] : cases) {
        SCOPED_TRACE(label);
        const ElementRef& element = Place(project, kind, {185, 60});
        EXPECT_EQ(element->GetPanelRect(), (Rect{corner.x, corner.y, 192, 64}));
        // The rectangle computed before placing must equal the one the element really gets.
        EXPECT_EQ(PlacementRect({kind, Picture({32, 16})}, {185, 60}), element->GetPanelRect());
        EXPECT_EQ(ElementLabel(*element), label);
        EXPECT_EQ(element->GetStationId(), stationId);
        // Elements pile up during the loop, so this also shows that placing a new one deselects
        // the previous one.
        EXPECT_THAT(SelectedIndexes(elements), ElementsAre(elements.size() - 1));
    }
}

TEST_F(Placement, KeysAndDynamicTextsStartInDecimal)
{
    EXPECT_EQ(Place(project, FunctionKey).As<CFunctionKeyElement>()->m_function.numberFormat,
              NumberFormat::Unsigned);
    const auto* text = Place(project, DynamicText).As<CTextElement>();
    EXPECT_EQ(text->GetNumberFormat(), NumberFormat::Unsigned);
    EXPECT_THAT(text->m_items, ElementsAre(DynamicTextItem{"DYNAMIC TEXT", 0}));
}

TEST_F(Placement, TakesThePresetOfItsAddressAndStaysOnThePanel)
{
    project.m_device.m_presetRegisters = {{.groupName = "D", .inputDigits = 3}};
    project.m_device.m_presetDynamicTexts = {
        {.groupName = "M", .pairs = {{0, "Off"}, {1, "The pump is running"}}}};

    EXPECT_EQ(Place(project, Register).As<CRegisterElement>()->m_inputDigits, 3);
    const auto* text = Place(project, DynamicText, {185, 0}).As<CTextElement>();
    EXPECT_EQ(text->m_items.front().content, "Off");
    // The width follows the longest text of the preset, not the one shown first: "The pump is
    // running" has 19 characters of 8 pixels, 152 in all, and 192 - 152 gives 40.
    EXPECT_EQ(text->GetPanelRect(), (Rect{40, 0, 192, 16}));
}

TEST_F(Placement, TakesTheLowestFreeNumberAndAFreeKey)
{
    for (const ElementKind kind : {StaticText, StaticText, FunctionKey, FunctionKey})
        Place(project, kind);
    // Removing T_001 leaves a gap. The next static text takes that number but is still appended at
    // the end of the list.
    elements.erase(elements.begin());
    Place(project, StaticText);
    EXPECT_THAT(Labels(),
                ElementsAre("T_002 TEXT", "B_001 'LEFT'KEY", "B_002 'RIGHT'KEY", "T_001 TEXT"));
}

TEST_F(Placement, OnlyKeysAndGraphsAreLimited)
{
    for (const auto& [kind, most] : {std::pair(Histogram, 40), {Graph, 10}, {FunctionKey, 24}}) {
        int count = 0;
        // The loop gives up at 40, so 40 for histograms means that no limit was met, while graphs
        // stop at 10 and function keys at 24.
        for (; count < 40 && HasRoomFor(kind, elements); ++count)
            Place(project, kind);
        EXPECT_EQ(count, most);
    }
}

TEST_F(Placement, UnnumberedElementsContinueAfterTheLastNumberOfTheirKind)
{
    // Number 0 marks an element as not yet numbered. The second register continues from 99 to 100,
    // and each kind counts by itself. After 65535 there is no higher number, so the last graph
    // goes back to 1.
    for (const auto& [kind, number] : {std::pair(Light, 0),
                                       {Register, 99},
                                       {Light, 0},
                                       {Register, 0},
                                       {Graph, 65535},
                                       {Graph, 0}})
        Place(project, kind)->m_number = number;
    NumberElements(elements);
    EXPECT_THAT(Labels(), ElementsAre("L_001 M0", "R_099 D0", "L_002 M0", "R_100 D0", "G_65535 D0",
                                      "G_001 D0"));
}

TEST(PictureImport, GreyBelowAHundredIsBlack)
{
    // The colours sit on both sides of the threshold. With the usual weights 0.299, 0.587 and
    // 0.114, the green 170 gives about 99.8 and is black, 171 gives about 100.4 and is white, and
    // the last colour reaches about 100.1 and is white.
    const std::vector<Color> colors{{99, 99, 99}, {100, 100, 100}, {255, 0, 0},
                                    {0, 170, 0},  {0, 171, 0},     {0, 121, 255}};
    const Picture picture = ImportPicture({6, 1}, [&](Point point) { return colors.at(point.x); });
    std::string shown;
    for (int x = 0; x < 6; ++x)
        shown += picture.IsBlack(x, 0) ? '#' : '.';
    EXPECT_EQ(shown, "#.##..");
}

TEST(PictureImport, EachSideShrinksToThePanelByItself)
{
    const auto quarter = [](Point point) {
        return point.x < 150 && point.y < 20 ? kBlack : kWhite;
    };
    EXPECT_EQ(ImportPicture({300, 100}, quarter).GetSize(), (Size{192, 64}));

    // Only the width exceeds the panel, so the height stays at 40 and the proportions change. The
    // black edge at 150 of 300 moves to 96 of 192, while the edge at row 20 stays where it was.
    const Picture picture = ImportPicture({300, 40}, quarter);
    ASSERT_EQ(picture.GetSize(), (Size{192, 40}));
    EXPECT_TRUE(picture.IsBlack(95, 19));
    EXPECT_FALSE(picture.IsBlack(96, 19));
    EXPECT_FALSE(picture.IsBlack(95, 20));
}

} // namespace
} // namespace pelmo::test
