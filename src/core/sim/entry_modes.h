#pragma once

#include "core/sim/key_processor.h"
#include "core/sim/simulation_host.h"

namespace pelmo {

/// The two modes in which the keys type: a password, and a register's new value.
class EntryModes
{
public:
    EntryModes(PanelState& panel, KeyProcessor& processor, KeyLine& line, SimulationHost& host);

    /// A digit, or CLR.
    static void TypePassword(PasswordRequest& request, PanelKeyCode key);
    /// Unlocks the password's level. When that is high enough, whatever asked for it goes ahead.
    void CommitPassword(const PasswordRequest& request);

    /// Moves on to the screen's next settable register, or around to its first.
    void ChooseNextRegister();
    /// A digit, an arrow, the sign or CLR.
    static void TypeValue(CRegisterElement& edited, PanelKeyCode key);
    /// Writes the typed value and moves on. A value that is refused or not delivered stays.
    void CommitRegister(const CRegisterElement& edited);
    /// Ends register entry; the next one begins at the screen's first settable register.
    void RewindRegisters();

private:
    bool ChooseRegisterFrom(std::size_t first);

    PanelState& m_panel;
    KeyProcessor& m_processor;
    KeyLine& m_line;
    SimulationHost& m_host;
    /// Where in the screen's elements the search for a settable register goes on.
    std::size_t m_setIndex = 0;
};

} // namespace pelmo
