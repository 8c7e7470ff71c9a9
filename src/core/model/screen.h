#pragma once

#include "core/model/element/element_ref.h"

namespace pelmo {

/// The panel's two serial ports. Files hold other values too, which count as RS485.
enum class Port : std::uint8_t { Rs485 = 0, Com1 = 1 };

inline constexpr std::size_t kMaxScreens = 256;
inline constexpr int kMaxScreenNumber = 65535;
/// What the editors allow. A file may hold longer descriptions.
inline constexpr std::size_t kMaxDescriptionBytes = 20;

struct ScreenRecord
{
    int number = 1;
    std::string description;
    int upScreen = 1;
    int downScreen = 1;
    Port port = Port::Rs485;
    ElementList elements;

    bool operator==(const ScreenRecord&) const = default;
};

/// "screen" followed by the number.
inline std::string DefaultDescription(int number)
{
    return "screen" + std::to_string(number);
}

} // namespace pelmo
