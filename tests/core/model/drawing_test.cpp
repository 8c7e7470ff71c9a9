/*
 * Draws single screen elements onto a recording surface and compares the marks left there with
 * expected shapes, rectangles and colours. An element is set up through its setters, Drawn returns
 * the marks in drawing order, and back() then gives what was painted last. Several tests draw the
 * same element under the editing and the simulating view to show where the two differ.
 */
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/model/element/text_element.h"
#include "support/core/recording_surface.h"

#include <gmock/gmock.h>

namespace pelmo::test {

using Mark = RecordingSurface::Mark;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

namespace {

// At this view size one panel dot covers two pixels each way, so the key placed at x 96 is
// recorded at 192.
constexpr PanelView kEditing{{384, 128}};
constexpr PanelView kSimulating{{384, 128}, true};

std::vector<Mark> Drawn(const CScreenElement& element, const PanelView& view)
{
    // A fresh surface per call keeps the marks of one drawing out of the next.
    RecordingSurface surface;
    element.Draw(surface, view);
    return surface.marks;
}

} // namespace

TEST(Drawing, AKeySharesItsRectangleWithTheHandAndHidesOnlyOnThePanel)
{
    CFunctionKeyElement key;
    key.SetHand(true);
    key.SetHide(true);
    key.SetPosition({96, 32});
    key.SetSize(key.GetNaturalSize());
    EXPECT_THAT(Drawn(key, kEditing),
                ElementsAre(Mark{"hand", {192, 64, 224, 96}, kWhite},
                            Mark{"key ESC hidden", {224, 64, 256, 96}, kWhite}));
    EXPECT_THAT(Drawn(key, kSimulating), IsEmpty());
}

TEST(Drawing, ALampFollowsItsLogic)
{
    CLightElement light;
    light.SetState(true);
    // The state is on, yet the editing view draws the lamp as if it were off. Negative logic then
    // swaps filled and hollow in both views.
    EXPECT_EQ(Drawn(light, kEditing)[0].what, "lamp round hollow");
    EXPECT_EQ(Drawn(light, kSimulating)[0].what, "lamp round filled");
    light.SetLogic(LampLogic::Negative);
    EXPECT_EQ(Drawn(light, kEditing)[0].what, "lamp round filled");
    EXPECT_EQ(Drawn(light, kSimulating)[0].what, "lamp round hollow");
}

TEST(Drawing, ADynamicTextShowsTheRowOfItsValueOrNothing)
{
    CTextElement text(true);
    // Two rows share 0xFFFF and the first one wins. The row with {} is not matched by the value 0
    // below, so having no value differs from having the value zero.
    text.m_items = {{"none", {}}, {"a&b", 0xFFFF}, {"twin", 0xFFFF}};
    text.SetReverse(true);
    text.SetSize(text.GetNaturalSize());
    EXPECT_EQ(Drawn(text, kEditing).back(), (Mark{"text none", {0, 0, 64, 32}, kWhite}));
    text.SetValue(0xFFFF);
    EXPECT_THAT(Drawn(text, kSimulating), ElementsAre(Mark{"fill", {0, 1, 64, 31}, kBlack},
                                                      Mark{"text a&b", {0, 0, 64, 32}, kLcd}));
    text.SetValue(0);
    EXPECT_THAT(Drawn(text, kSimulating), IsEmpty());
}

TEST(Drawing, TheEntryCursorBlinksUnderItsDigit)
{
    CRegisterElement field;
    field.SetSize(field.GetNaturalSize());
    field.BeginEntry({});
    field.CursorLeft();
    for (const auto& [elapsed, color] :
         {std::pair(400ms, kBlack), {900ms, kLcd}, {1300ms, kBlack}}) {
        // The view is copied anew in each round, so elapsed counts from the same start and the
        // rounds do not add up.
        PanelView view = kSimulating;
        view.now += elapsed;
        EXPECT_EQ(Drawn(field, view).back(), (Mark{"line", {62, 26, 46, 26}, color}));
    }
}

TEST(Drawing, AHistogramsBarStaysInItsFrame)
{
    using enum BarDirection;
    using enum NumberFormat;
    // The 48 by 48 chart covers 96 by 96 pixels. 125 lies a quarter of the way from 100 to 200, so
    // the bar is 24 pixels high and its top is at 96 - 24 = 72. As signed 16-bit numbers 0xFF9C is
    // -100 and 0xFFCE is -50, again a quarter of the range.
    const struct
    {
        BarDirection direction;
        NumberFormat format;
        std::uint32_t zero, full, value;
        Rect bar;
    } cases[] = {
        {Upwards, Unsigned, 100, 200, 125, {6, 72, 96, 96}},
        {Upwards, Unsigned, 100, 200, 50, {6, 96, 96, 96}},
        {Downwards, Signed, 0xFF9C, 100, 0xFFCE, {6, 0, 96, 24}},
        {Leftwards, Unsigned, 100, 200, 65836, {0, 0, 96, 90}},
        {Rightwards, Hex, 0, 0xFFFF, 0x4000, {0, 0, 24, 90}},
        {Rightwards, Hex, 0, 10, 99, {0, 0, 96, 90}},
        {Upwards, Hex, 0, 10, 99, {6, 64, 96, 96}},
        {Upwards, Unsigned, 5, 5, 9, {6, 0, 96, 96}},
        {Rightwards, Unsigned, 5, 5, 9, {0, 0, 0, 90}},
    };
    for (const auto& [direction, format, zero, full, value, bar] : cases) {
        CChartElement chart;
        chart.SetSize({48, 48});
        chart.SetDirection(direction);
        chart.SetNumberFormat(format);
        chart.m_zeroValue = zero;
        chart.m_fullValue = full;
        chart.SetValue(value);
        EXPECT_EQ(Drawn(chart, kSimulating).back(), (Mark{"fill", bar, kInk})) << value;
    }
}

TEST(Drawing, AGraphKeepsItsNewestValueAtTheRightEdge)
{
    CChartElement graph(true);
    EXPECT_THAT(graph.GetPreviewHistory(), ElementsAre(0, 43690, 21845, 32767, 21845));
    graph.SetSize({53, 50});
    graph.m_fullValue = 100;
    for (const std::uint32_t value : {1, 2, 3, 4, 50, 300})
        graph.SetValue(value);
    // Six values go in and five stay, so the 1 drops out; 300 comes back as the full value 100.
    EXPECT_THAT(graph.GetValueHistory(), ElementsAre(2, 3, 4, 50, 100));
    EXPECT_EQ(Drawn(graph, kSimulating).back(), (Mark{"line", {81, 50, 106, 0}, kInk}));
}

} // namespace pelmo::test
