#pragma once

#include "core/sim/panel_display.h"

namespace pelmo {

/// The mouse button going down or up over the keypad.
struct KeyEvent
{
    bool down = false;
    std::optional<PanelKeyCode> key; ///< none for a release, or for a press beside the keys
};

/// The surroundings of a running simulation. None of its functions may block.
class SimulationHost
{
public:
    static constexpr std::chrono::milliseconds kTick{50};

    virtual ~SimulationHost() = default;

    /// The oldest event that has not been taken yet.
    virtual std::optional<KeyEvent> TakeKeyEvent() = 0;
    virtual bool IsStopRequested() const = 0;
    /// The ticks since the start.
    virtual std::int64_t GetTick() const = 0;

    virtual void Show(PanelDisplay display) = 0;
    virtual void Beep() = 0;
    /// A message that does not end the simulation.
    virtual void Warn(std::string_view message) = 0;
};

} // namespace pelmo
