#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pelmo {

/// The panel's 24 keys, as the program numbers them.
// clang-format off
enum class PanelKeyCode : std::uint8_t {
    Left, Right, Up, Down, Esc, Set, Ent, Alm,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Sign, Clr, F1, F2, F3, F4
};
// clang-format on

/// The panel's own numbering of its keys, which chief buttons store.
using PanelKeyNumber = int;

/// One key with its names and its three numbers.
struct PanelKey
{
    PanelKeyCode code;
    int recordNumber; ///< in a function key's file record
    PanelKeyNumber number;
    std::string_view legend; ///< "ESC"
    std::string_view name;   ///< "'ESC'KEY"
};

inline constexpr int kPanelKeyCount = 24;

/// Every key, in the order of the codes.
std::span<const PanelKey> PanelKeys();
const PanelKey& KeyOf(PanelKeyCode code);
std::optional<PanelKeyCode> KeyOfRecordNumber(int recordNumber);
std::optional<PanelKeyCode> KeyOfNumber(PanelKeyNumber number);

} // namespace pelmo
