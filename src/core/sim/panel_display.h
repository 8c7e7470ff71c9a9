#pragma once

#include "core/model/element/element_ref.h"

namespace pelmo {

/// What the simulated display shows at one moment. It is a value of its own, so a window can draw
/// it while the simulation goes on.
struct PanelDisplay
{
    struct PasswordLine
    {
        int digits = 0;
        int row = 1; ///< which quarter of the display it takes

        bool operator==(const PasswordLine&) const = default;
    };

    std::optional<PasswordLine> passwordLine;
    ElementList elements;
    std::vector<std::string> alarmLines;
    std::string_view errorRow; ///< empty while the line is sound

    /// `now` times the entry cursor's blinking.
    void Draw(Surface& surface, Size size, std::chrono::steady_clock::time_point now) const;

    bool operator==(const PanelDisplay&) const = default;
};

} // namespace pelmo
