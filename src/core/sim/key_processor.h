#pragma once

#include "core/sim/key_line.h"
#include "core/sim/panel_state.h"

namespace pelmo {

enum class KeyOutcome {
    NoFunction, ///< the key has none, or it waits for its password
    Failed,     ///< the device could not be reached
    Taken,      ///< the function ran, or its limits refused
};

/// Runs the function key of the current screen, or else the chief button, that a key is bound to.
class KeyProcessor
{
public:
    KeyProcessor(PanelState& panel, DeviceLink& link, KeyLine& line);

    /// Throws an Error when the function names a screen or an address that does not exist.
    KeyOutcome ProcessKey(PanelKeyCode key);
    /// Puts back the bit of an INSTANTANEOUS action, if one is held.
    void CompleteMomentary();

private:
    /// What the release of a momentary key writes: a coil's state, or a whole register.
    struct HeldBit
    {
        RegisterTarget target;
        CoilAction action;
        std::uint32_t restoreValue;
    };

    KeyOutcome ProcessChiefButtons(PanelKeyCode key);
    bool PassGate(AccessLevel access, PanelKeyCode key, std::optional<std::size_t> element);
    KeyOutcome Run(const KeyFunction& function, int stationId);

    // Each of these returns false when an exchange failed.
    bool SwitchBit(const KeyFunction& function, int stationId);
    bool SwitchCoil(CoilAction action, const RegisterTarget& target);
    bool SwitchRegisterBit(CoilAction action, const RegisterTarget& target, int bit);
    bool Step(const KeyFunction& function, const RegisterTarget& target);

    void HoldIfMomentary(const HeldBit& held);

    PanelState& m_panel;
    DeviceLink& m_link;
    KeyLine& m_line;
    std::optional<HeldBit> m_held;
};

} // namespace pelmo
