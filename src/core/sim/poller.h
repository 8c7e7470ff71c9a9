#pragma once

#include "core/sim/panel_state.h"
#include "core/sim/simulation_host.h"

#include <map>

namespace pelmo {

class CChartElement;

/// Reads the device, pass after pass, into the panel's elements and alarms.
class Poller
{
public:
    /// `pause` runs before each part of a pass. It is where keys get their turn on the line.
    Poller(PanelState& panel, DeviceLink& link, const SimulationHost& host,
           std::function<void()> pause);

    /// One pass. False when it ended early: at a stop, or at a command that cannot be built.
    /// Throws an Error when it meets an address that does not exist.
    bool RunPass();

private:
    // Each of these returns false to end the pass.
    bool Proceed();
    bool Note(ExchangeStatus status);
    bool FollowAlternation();
    bool ReportScreen();
    bool ReadElements();
    bool ReadAlarms();

    void Deliver(const RamAddressRecord& record, std::uint32_t value);
    void Sample(CChartElement& graph, std::uint32_t value);

    PanelState& m_panel;
    DeviceLink& m_link;
    const SimulationHost& m_host;
    std::function<void()> m_pause;

    std::optional<int> m_lastAlternation;
    std::map<const CChartElement*, std::int64_t> m_lastSampleTicks;
    // Of the pass under way.
    bool m_timeout = false;
    bool m_dataError = false;
};

} // namespace pelmo
