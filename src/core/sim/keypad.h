#pragma once

#include "core/sim/entry_modes.h"

namespace pelmo {

/// What each of the 24 keys does: it feeds an entry mode, runs the function that the project gives
/// it, or falls back on its built-in meaning. Keys throw the Errors of the key processor.
///
/// Over the alarm screen the function comes before the entry modes. It never gets a second turn:
/// one that failed may still have reached the device.
class Keypad
{
public:
    Keypad(PanelState& panel, DeviceLink& link, SimulationHost& host);

    /// Handles the events that the host holds, and those that come meanwhile.
    void ServeKeys();
    /// While the alarm screen is up, the last key pressed waits for the end of the poll pass.
    void RunParkedKey();
    /// Completes a momentary key that is held.
    void OnRelease();

private:
    void OnPress(std::optional<PanelKeyCode> key);
    void OnKey(PanelKeyCode key);
    void OnFKey(PanelKeyCode key);
    void OnTypingKey(PanelKeyCode key);
    void OnKeyUpOrDown(PanelKeyCode key);
    void OnKeyEsc();
    void OnKeyAlm();
    void OnKeySet();
    void OnKeyEnt();
    void GotoChiefScreen();
    bool IsTaken(PanelKeyCode key);

    PanelState& m_panel;
    SimulationHost& m_host;
    KeyLine m_line;
    KeyProcessor m_processor;
    EntryModes m_entry;
    bool m_buttonDown = false;
    std::optional<PanelKeyCode> m_parkedKey;
};

} // namespace pelmo
