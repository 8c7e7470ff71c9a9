/*
 * Checks what editing a chart does to its values, size and position. A change of format, register
 * count or binding carries the two ends of the scale over to the new number type, with histograms
 * and graphs differing in some cases. Directions, sizes and points are kept within a panel of 192
 * by 64 dots.
 */
#include "core/model/edit/chart_rules.h"
#include "support/core/register_text.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using enum NumberFormat;

CChartElement Chart(bool graph, Point position, Size size)
{
    CChartElement chart(graph);
    chart.SetPosition(position);
    chart.SetSize(size);
    return chart;
}

TEST(ChartEdit, TheValuesFollowTheNumberTypeInEachKindsOwnWay)
{
    using Edit = std::function<void(CChartElement&)>;
    const AddressList list = SampleDevice().m_addressGroups;
    const auto format = [](NumberFormat to) -> Edit {
        return [to](auto& chart) { ChangeNumberFormat(chart, to); };
    };
    const auto count = [&](int to) -> Edit {
        return [&list, to](auto& chart) { ChangeRegisterCount(chart, to, list); };
    };
    const auto bind = [](ValueLayout to, const char* group) -> Edit {
        return [=](auto& chart) { ChangeBinding(chart, {to.width, group, "Another"}); };
    };
    // An end at the limit of the old type can move to the limit of the new one: 10..65535 becomes
    // 10..4294967295 with two registers. An end outside the new range is cut, so 40000 becomes
    // 32767 as a signed word. 0xFFFB is read as the signed word -5 before it is widened.
    const struct
    {
        ValueLayout layout;
        NumberFormat format;
        std::int64_t zero;
        std::int64_t full;
        Edit edit;
        const char* histogram;
        const char* graph = histogram;
    } cases[] = {
        {kWord, Signed, -5, 32767, format(kHex), "0..FFFF"},
        {kWord, Unsigned, 0, 32767, format(kHex), "0..FFFF", "0..7FFF"},
        {kWord, kHex, 0, 32767, format(kHex), "0..7FFF"},
        {kWord, Signed, 9, 32767, format(Unsigned), "9..65535"},
        {kWord, Unsigned, 40000, 65535, format(Signed), "32767..32767"},
        {kDword, Unsigned, 0, 65535, format(Signed), "0..65535", "0..2147483647"},
        {kDword, Unsigned, 0, 4294967295, format(Signed), "0..2147483647"},
        {kDword, Signed, -1, 2147483647, format(Unsigned), "0..4294967295"},
        {kWord, Unsigned, 10, 65535, count(2), "10..4294967295"},
        {kWord, Signed, -32768, 32767, count(2), "-32768..2147483647", "-2147483648..2147483647"},
        {kWord, Signed, 0xFFFB, 5, count(2), "-5..5"},
        {kTwoWords, Signed, -70000, 70000, count(1), "-32768..32767"},
        {kTwoWords, Unsigned, 0, 70000, count(2), "0..70000"},
        {kDword, Unsigned, 0, 65535, count(2), "0..65535"},
        {kWord, Signed, -32768, 9, bind(kDword, "DD"), "-32768..9", "-2147483648..9"},
        {kDword, Unsigned, 0, 4294967295, bind(kWord, "D"), "0..65535"},
        {kDword, Unsigned, 0, 65535, bind(kDword, "Other"), "0..65535"},
        {kTwoWords, Unsigned, 0, 70000, bind(kWord, "D"), "0..70000"},
        {kTwoWords, Unsigned, 0, 70000, bind(kWord, "Other"), "0..65535"},
    };
    for (const auto& test : cases) {
        for (const bool graph : {false, true}) {
            CChartElement chart(graph);
            chart.m_binding = FirstAddress(test.layout.width);
            chart.m_registerCount = test.layout.registerCount;
            chart.SetNumberFormat(test.format);
            // The chart holds unsigned 32-bit values, so -5 goes in as FFFFFFFB. The table uses 64
            // bits to have room for both -70000 and 4294967295.
            chart.m_zeroValue = static_cast<std::uint32_t>(test.zero);
            chart.m_fullValue = static_cast<std::uint32_t>(test.full);
            test.edit(chart);
            EXPECT_EQ(Describe(chart.GetNumberType(), {chart.m_zeroValue, chart.m_fullValue}),
                      graph ? test.graph : test.histogram)
                << "case " << &test - cases << (graph ? " as a graph" : " as a histogram");
        }
    }
}

TEST(ChartEdit, TurningAHistogramSwapsItsSidesInsideThePanel)
{
    CChartElement histogram = Chart(false, {176, 10}, {16, 40});
    ChangeDirection(histogram, BarDirection::Downwards);
    EXPECT_EQ(histogram.GetSize(), (Size{16, 40}));
    // Downwards kept the histogram upright, so this is the first turn that swaps the sides. At x
    // 176 a width of 40 would reach 216, and the histogram moves left to 152.
    ChangeDirection(histogram, BarDirection::Leftwards);
    EXPECT_EQ(histogram.GetSize(), (Size{40, 16}));
    EXPECT_EQ(histogram.GetPosition(), (Point{152, 10}));

    histogram.SetPosition({0, 10});
    ChangeSize(histogram, {100, 16});
    // Turned upright, the length of 100 is cut to the panel height of 64, which leaves no room but
    // y 0.
    ChangeDirection(histogram, BarDirection::Upwards);
    EXPECT_EQ(histogram.GetSize(), (Size{16, 64}));
    EXPECT_EQ(histogram.GetPosition(), (Point{0, 0}));
}

TEST(ChartEdit, SizeAndPointsMustFitWhereTheGraphStands)
{
    const CChartElement before = Chart(true, {136, 24}, {40, 20});
    CChartElement graph = before;
    // At 136,24 there is room for 56 by 40 dots, and 16 is the least for either side. Sizes one
    // dot outside are refused whole, not cut.
    for (const Size size : {Size{15, 20}, Size{57, 20}, Size{40, 15}, Size{40, 41}})
        ChangeSize(graph, size);
    for (const int points : {1, 55})
        ChangePoints(graph, points);
    EXPECT_EQ(graph, before);

    ChangeSize(graph, {40, 40});
    // The width is the points plus 2: 54 points need 56 dots, and a width of 16 leaves 14 points.
    // Two points would need 4 dots, but the width stays at its least, 16.
    ChangePoints(graph, 54);
    EXPECT_EQ(graph.GetSize(), (Size{56, 40}));
    ChangeSize(graph, {16, 40});
    EXPECT_EQ(graph.m_points, 14);
    ChangePoints(graph, 2);
    EXPECT_EQ(graph.GetSize().width, 16);
}

} // namespace
} // namespace pelmo::test
