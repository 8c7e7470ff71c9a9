/*
 * Joins the poller and the keypad on one panel: the poller's pause calls ServeKeys, which also
 * refreshes the display.
 */
#include "core/sim/simulation.h"

namespace pelmo {

Simulation::Simulation(Project project, DeviceLink& link, SimulationHost& host)
    : m_host(host),
      m_panel(std::move(project), link),
      m_keypad(m_panel, link, host),
      m_poller(m_panel, link, host, [this] { ServeKeys(); })
{
    m_host.Show(m_panel.GetDisplay());
}

void Simulation::SimulationLoop()
{
    // After a pass that ended early, the parked key goes on waiting.
    if (m_poller.RunPass())
        m_keypad.RunParkedKey();
    ServeKeys();
}

void Simulation::ServeKeys()
{
    m_keypad.ServeKeys();
    m_host.Show(m_panel.GetDisplay());
}

} // namespace pelmo
