/*
 * Changes one property of a histogram or graph at a time and adjusts what depends on it. Size,
 * position and the number of points limit each other: a graph stays inside the panel and keeps its
 * margin over the points. Number format, register count and binding decide the number type, so a
 * change to one of them first converts the zero and full values.
 */
#include "core/model/edit/chart_rules.h"

#include "core/device/value_range.h"
#include "core/model/edit/binding.h"
#include "core/model/edit/element_bounds.h"

#include <algorithm>

namespace pelmo {

namespace {

/// A graph is at least this much wider than it has points.
constexpr int kGraphMargin = 2;

Size RoomFor(const CChartElement& chart)
{
    return {kPanelWidth - chart.GetPosition().x, kPanelHeight - chart.GetPosition().y};
}

bool IsSideways(BarDirection direction)
{
    return direction == BarDirection::Leftwards || direction == BarDirection::Rightwards;
}

void ConvertValues(CChartElement& chart, const RangeConversion& conversion)
{
    const ValueRange range = conversion.Apply({chart.m_zeroValue, chart.m_fullValue});
    chart.m_zeroValue = range.lower;
    chart.m_fullValue = range.upper;
}

/// Each kind of chart takes one more full value for "no limit" than its own type's largest.
RangeConversion FormatConversion(const CChartElement& chart, NumberFormat format)
{
    auto conversion = RangeConversion::Reformat(chart.GetNumberType(), format, Stretch::Upper);
    if (chart.IsGraph() && conversion.to == NumberType{NumberFormat::Signed, true})
        conversion.endsOf = {NumberFormat::Unsigned, false};
    if (!chart.IsGraph() && conversion.to == NumberType{NumberFormat::Hex, false})
        conversion.endsOf = {NumberFormat::Signed, false};
    return conversion;
}

// Does nothing if the type stays the same, so the values are not stretched needlessly.
void ResizeValue(CChartElement& chart, ElementWidth width, int count)
{
    if (width == chart.m_binding.width && count == chart.m_registerCount)
        return;
    // The values are converted before the width and count change, since the chart's current type
    // is what they are converted from.
    ConvertValues(chart,
                  RangeConversion::Resize(chart.GetNumberType(), IsWideValue(width, count),
                                          chart.IsGraph() ? Stretch::BothEnds : Stretch::Upper));
    chart.m_binding.width = width;
    chart.m_registerCount = count;
}

} // namespace

void ChangeSize(CChartElement& chart, Size size)
{
    // A side that is not being changed may be anything that a file held.
    const auto fits = [&](int Size::*side) {
        return size.*side == chart.GetSize().*side ||
               (size.*side >= kMinChartSize.*side && size.*side <= RoomFor(chart).*side);
    };
    // One side that does not fit refuses the whole size.
    if (!fits(&Size::width) || !fits(&Size::height))
        return;
    // A graph made 50 wide keeps at most 48 points. A change of height alone leaves them as they
    // are.
    if (chart.IsGraph() && size.width != chart.GetSize().width)
        chart.m_points = std::min(chart.m_points, size.width - kGraphMargin);
    chart.SetSize(size);
}

void ChangeDirection(CChartElement& histogram, BarDirection direction)
{
    // Leftwards to Rightwards keeps the size. From upright to sideways, 40 by 100 becomes 100 by
    // 40, with each side cut to the panel.
    if (IsSideways(direction) != IsSideways(histogram.GetDirection())) {
        const Size size = histogram.GetSize();
        Resize(histogram, {std::min(size.height, kPanelWidth), std::min(size.width, kPanelHeight)});
    }
    histogram.SetDirection(direction);
}

int MostPoints(const CChartElement& graph)
{
    return RoomFor(graph).width - kGraphMargin;
}

void ChangePoints(CChartElement& graph, int points)
{
    // The upper limit also ensures that the widening below stays inside the panel.
    if (points < kMinGraphPoints || points > MostPoints(graph))
        return;
    graph.m_points = points;
    const Size size = graph.GetSize();
    // The width only ever grows here: 60 points turn a width of 50 into 62, but leave 100 alone.
    graph.SetSize({std::max(size.width, points + kGraphMargin), size.height});
}

void ChangeNumberFormat(CChartElement& chart, NumberFormat format)
{
    if (format == chart.GetNumberFormat())
        return;
    // Has to run before SetNumberFormat, because FormatConversion reads the old type from the
    // chart.
    ConvertValues(chart, FormatConversion(chart, format));
    chart.SetNumberFormat(format);
}

void ChangeRegisterCount(CChartElement& chart, int count, const AddressList& list)
{
    if (count >= 1 && count <= GetMaxRegisterCount(list, chart.m_binding))
        ResizeValue(chart, chart.m_binding.width, count);
}

void ChangeBinding(CChartElement& chart, const DeviceBinding& binding)
{
    // Compared and resized while the old binding is still in place. Another element of the same
    // group keeps the register count and the values.
    if (binding.width != chart.m_binding.width || binding.groupName != chart.m_binding.groupName)
        ResizeValue(chart, binding.width, 1);
    chart.m_binding = binding;
}

} // namespace pelmo
