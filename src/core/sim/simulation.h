#pragma once

#include "core/sim/keypad.h"
#include "core/sim/poller.h"

namespace pelmo {

/// A live panel, on a copy of the project. It belongs to one thread, on which keys and the poll
/// take turns, so a key's read and its write are never parted.
///
/// An Error out of any function ends the simulation. However it ends, a momentary key that is
/// still held is completed.
class Simulation
{
public:
    Simulation(Project project, DeviceLink& link, SimulationHost& host);
    ~Simulation() { m_keypad.OnRelease(); }
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    /// One poll pass, with the keys served between its exchanges.
    void SimulationLoop();
    /// Handles the keys that wait, and shows the display.
    void ServeKeys();

private:
    SimulationHost& m_host;
    PanelState m_panel;
    Keypad m_keypad;
    Poller m_poller;
};

} // namespace pelmo
