#include "core/model/element/chart_element.h"

#include "core/model/element/record_stream.h"

#include <algorithm>

namespace pelmo {

namespace {

/// The room beside the bar or the curve, in view pixels, and the length of a long tick.
constexpr int kScale = 6;
constexpr int kPen = 2;
constexpr double kPreviewFraction = 1.0 / 3;

/// Five ticks, long and short in turn, at the left or along the bottom.
void DrawScale(Surface& surface, Rect rect, bool vertical)
{
    const int extent = vertical ? rect.Height() : rect.Width();
    for (int tick = 0; tick <= 4; ++tick) {
        const int offset = tick == 4 ? extent - 1 : tick * extent / 4;
        const int inset = tick % 2 == 0 ? 0 : kScale / 2;
        const int x = rect.left + offset;
        const int y = rect.top + offset;
        if (vertical)
            surface.DrawLine({rect.left + inset, y}, {rect.left + kScale, y}, kInk, kPen);
        else
            surface.DrawLine({x, rect.bottom - kScale}, {x, rect.bottom - inset}, kInk, kPen);
    }
}

Rect BarOf(Rect frame, BarDirection direction, double fraction)
{
    const double height = frame.Height() * fraction;
    const double width = frame.Width() * fraction;
    Rect bar = frame;
    if (direction == BarDirection::Upwards)
        bar.top = frame.bottom - static_cast<int>(height);
    else if (direction == BarDirection::Downwards)
        bar.bottom = static_cast<int>(frame.top + height);
    else if (direction == BarDirection::Leftwards)
        bar.left = static_cast<int>(frame.right - width);
    else
        bar.right = static_cast<int>(frame.left + width);
    return bar;
}

} // namespace

CChartElement CChartElement::BuildFromPanelImage(const PanelImage& image, const AddressList& list)
{
    const int attributes = image.element.attributes;
    CChartElement chart(image.graph);
    chart.SetPosition(image.element.position);
    chart.SetSize(image.size);
    chart.SetStationId(image.element.stationId);
    chart.m_binding = image.element.Bind(list);
    chart.m_registerCount = image.registerCount;
    chart.m_zeroValue = image.zeroValue;
    chart.m_fullValue = image.fullValue;
    if (image.graph) {
        chart.m_points = image.points;
        chart.m_timingInterval = image.timingInterval;
        const int code = attributes & ~16;
        if (code == 0 || code == 4 || code == 12)
            chart.SetNumberFormat(image.element.FormatOf(2, 3));
    } else {
        chart.m_direction = static_cast<BarDirection>(1 + (attributes & 3));
        chart.SetNumberFormat(image.element.FormatOf(2, 3));
    }
    return chart;
}

void CChartElement::SetValue(std::uint32_t value)
{
    const NumberType type = GetNumberType();
    std::int64_t shown = type.Value(value);
    if (!type.IsHex())
        shown = std::max(type.Value(m_zeroValue), std::min(shown, type.Value(m_fullValue)));
    m_currentValue = static_cast<std::uint32_t>(shown);
    if (!m_graph)
        return;
    m_valueHistory.push_back(*m_currentValue);
    if (std::ssize(m_valueHistory) > m_points + 1)
        m_valueHistory.erase(m_valueHistory.begin());
}

std::vector<std::uint32_t> CChartElement::GetPreviewHistory() const
{
    const NumberType type = GetNumberType();
    const std::int64_t zero = type.Value(m_zeroValue);
    const std::int64_t span = type.Value(m_fullValue) - zero;
    std::vector<std::uint32_t> history{type.Clamp(zero), type.Clamp(zero + 2 * (span / 3))};
    for (int i = 1; i < m_points; ++i)
        history.push_back(type.Clamp(zero + span / (i % 2 == 1 ? 3 : 2)));
    return history;
}

void CChartElement::Draw(Surface& surface, const PanelView& view) const
{
    if (m_graph)
        DrawGraph(surface, GetViewRect(view.size), view);
    else
        DrawHistogram(surface, GetViewRect(view.size), view);
}

/// 0 at or below the zero value and 1 at the full value. Only HEX/BCD values go beyond that.
double CChartElement::FractionOf(std::uint32_t value) const
{
    const NumberType type = GetNumberType();
    const std::int64_t zero = type.Value(m_zeroValue);
    const std::int64_t span = type.Value(m_fullValue) - zero;
    if (span <= 0 || type.Value(value) <= zero)
        return 0;
    return static_cast<double>(type.Value(value) - zero) / static_cast<double>(span);
}

double CChartElement::BarFraction(const PanelView& view) const
{
    const NumberType type = GetNumberType();
    const bool upwards = m_direction == BarDirection::Upwards;
    if (upwards && type.Value(m_fullValue) == type.Value(m_zeroValue))
        return 1;
    const double fraction = FractionOf(GetValue());
    if (!view.simulating || (upwards && fraction > 1))
        return kPreviewFraction;
    return std::min(fraction, 1.0);
}

void CChartElement::DrawHistogram(Surface& surface, Rect rect, const PanelView& view) const
{
    if (m_direction < BarDirection::Upwards || m_direction > BarDirection::Rightwards)
        return;
    const bool vertical = m_direction <= BarDirection::Downwards;
    Rect frame = rect;
    if (vertical)
        frame.left += kScale;
    else
        frame.bottom -= kScale;

    surface.FillRect(frame, view.Paper());
    surface.FrameRect(frame, kInk, kPen);
    DrawScale(surface, rect, vertical);
    surface.FillRect(BarOf(frame, m_direction, BarFraction(view)), kInk);
}

void CChartElement::DrawGraph(Surface& surface, Rect rect, const PanelView& view) const
{
    const Point origin{rect.left + kScale, rect.bottom};
    surface.FillRect(rect, view.Paper());
    surface.DrawLine({origin.x, rect.top}, origin, kInk, kPen);
    surface.DrawLine(origin, {rect.right, origin.y}, kInk, kPen);
    DrawScale(surface, rect, true);

    // The newest value is at the right edge.
    const auto values = view.simulating ? m_valueHistory : GetPreviewHistory();
    const int count = static_cast<int>(values.size());
    const auto pointOf = [&](int i) {
        const int back = (rect.Width() - kScale) * (count - 1 - i) / std::max(m_points, 1);
        const double height = rect.Height() * std::min(FractionOf(values[i]), 1.0);
        return Point{rect.right - back, static_cast<int>(rect.bottom - height)};
    };
    for (int i = 1; i < count; ++i)
        surface.DrawLine(pointOf(i - 1), pointOf(i), kInk, kPen);
}

void CChartElement::Encode(RecordWriter& out) const
{
    out.Flags({m_graph});
    out.RegisterCount(m_registerCount);
    out.Bounds(*this);
    out.StationId(GetStationId());
    out.WordAddress(out.Store(m_binding), ByteOrder::HighFirst);
    out.Flags({m_mode.hex, m_mode.isSigned});
    if (m_graph) {
        out.U8(m_points, "number of graph points");
        out.U16(m_timingInterval, ByteOrder::LowFirst, "timing interval");
    } else {
        out.Code(m_direction);
    }
    out.Code(m_binding.width);
    out.Value(m_zeroValue, GetNumberType(), ByteOrder::HighFirst, "zero value");
    out.Value(m_fullValue, GetNumberType(), ByteOrder::HighFirst, "full value");
}

void CChartElement::Decode(RecordReader& in)
{
    m_graph = in.U8() == 1;
    m_registerCount = in.U8();
    in.Bounds(*this);
    SetStationId(in.U8());
    const StoredAddress stored = in.WordAddress(ByteOrder::HighFirst);
    in.Flags({&m_mode.hex, &m_mode.isSigned});
    if (m_graph) {
        m_points = in.U8();
        m_timingInterval = in.U16(ByteOrder::LowFirst);
    } else {
        m_direction = static_cast<BarDirection>(in.U8());
    }
    m_binding = in.GetNames().Bind(stored, in.Width(), NameStyle::Chart);
    m_zeroValue = in.Value(GetNumberType(), ByteOrder::HighFirst);
    m_fullValue = in.Value(GetNumberType(), ByteOrder::HighFirst);
}

} // namespace pelmo
