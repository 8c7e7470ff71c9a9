#pragma once

#include "core/model/element/chart_element.h"

/// The editing rules of histograms and graphs. A value that is refused changes nothing.
namespace pelmo {

inline constexpr Size kMinChartSize{16, 16};
inline constexpr int kMinGraphPoints = 2;
inline constexpr int kMaxTimingInterval = 65535;

/// The chart has to fit where it stands. A graph that gets too narrow for its points loses some.
void ChangeSize(CChartElement& chart, Size size);

/// Turning from upright to sideways, or back, swaps the width and the height.
void ChangeDirection(CChartElement& histogram, BarDirection direction);

/// As many points as the graph can have where it stands.
int MostPoints(const CChartElement& graph);
/// Widens a graph that is too narrow for the points.
void ChangePoints(CChartElement& graph, int points);

// These carry the zero and the full value over to the new number type.
void ChangeNumberFormat(CChartElement& chart, NumberFormat format);
void ChangeRegisterCount(CChartElement& chart, int count, const AddressList& list);
/// Another type or group leaves one register.
void ChangeBinding(CChartElement& chart, const DeviceBinding& binding);

} // namespace pelmo
