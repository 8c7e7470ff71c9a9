#pragma once

#include "core/model/element/key_function.h"
#include "core/model/element/number_mode.h"
#include "core/model/element/panel_image.h"
#include "core/model/element/screen_element.h"

namespace pelmo {

/// Which way a histogram's bar grows. With any other stored value it draws nothing.
enum class BarDirection : std::uint8_t { Upwards = 1, Downwards, Leftwards, Rightwards };

/// A device value as a histogram (a bar) or as a graph (a trend line).
class CChartElement : public CopyableElement<CChartElement>
{
public:
    struct PanelImage
    {
        PanelImageElement element;
        bool graph = false;
        Size size;
        std::uint32_t zeroValue = 0;
        std::uint32_t fullValue = 65535;
        int registerCount = 1;
        int points = 4;
        int timingInterval = 2;
    };

    explicit CChartElement(bool graph = false) : m_graph(graph) {}

    static CChartElement BuildFromPanelImage(const PanelImage& image, const AddressList& list);

    ElementKind GetKind() const override
    {
        return m_graph ? ElementKind::Graph : ElementKind::Histogram;
    }
    const DeviceBinding* GetBinding() const override { return &m_binding; }

    bool IsGraph() const { return m_graph; }
    NumberFormat GetNumberFormat() const { return m_mode.Format(); }
    void SetNumberFormat(NumberFormat format) { m_mode = NumberMode::Of(format); }
    NumberType GetNumberType() const
    {
        return {GetNumberFormat(), IsWideValue(m_binding.width, m_registerCount)};
    }
    BarDirection GetDirection() const { return m_direction; }
    void SetDirection(BarDirection direction) { m_direction = direction; }

    /// Shows a polled value, held between zero and full unless the format is HEX/BCD. A graph
    /// adds it to its history.
    void SetValue(std::uint32_t value);
    std::uint32_t GetValue() const { return m_currentValue.value_or(m_zeroValue); }
    /// Oldest first, at most one more than the graph has points.
    const std::vector<std::uint32_t>& GetValueHistory() const { return m_valueHistory; }
    /// The curve that the editor shows.
    std::vector<std::uint32_t> GetPreviewHistory() const;

    void Draw(Surface& surface, const PanelView& view) const override;
    void Encode(RecordWriter& out) const override;
    void Decode(RecordReader& in) override;

    bool operator==(const CChartElement&) const = default;

    DeviceBinding m_binding;
    int m_registerCount = 1;
    std::uint32_t m_fullValue = 65535;
    std::uint32_t m_zeroValue = 0;
    int m_points = 4;         ///< a graph's intervals on the time axis
    int m_timingInterval = 2; ///< a graph's time between samples

private:
    double FractionOf(std::uint32_t value) const;
    double BarFraction(const PanelView& view) const;
    void DrawHistogram(Surface& surface, Rect rect, const PanelView& view) const;
    void DrawGraph(Surface& surface, Rect rect, const PanelView& view) const;

    bool m_graph;
    NumberMode m_mode;
    BarDirection m_direction = BarDirection::Upwards;
    std::optional<std::uint32_t> m_currentValue;
    std::vector<std::uint32_t> m_valueHistory;
};

} // namespace pelmo
