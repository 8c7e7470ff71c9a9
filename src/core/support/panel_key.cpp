#include "core/support/panel_key.h"

#include <algorithm>
#include <array>

namespace pelmo {

namespace {

constexpr std::array<PanelKey, kPanelKeyCount> kKeys{{
    {PanelKeyCode::Left, 1, 11, "LEFT", "'LEFT'KEY"},
    {PanelKeyCode::Right, 2, 5, "RIGHT", "'RIGHT'KEY"},
    {PanelKeyCode::Up, 4, 23, "UP", "'UP'KEY"},
    {PanelKeyCode::Down, 3, 17, "DOWN", "'DOWN'KEY"},
    {PanelKeyCode::Esc, 0, 13, "ESC", "'ESC'KEY"},
    {PanelKeyCode::Set, 5, 1, "SET", "'SET'KEY"},
    {PanelKeyCode::Ent, 6, 3, "ENT", "'ENT'KEY"},
    {PanelKeyCode::Alm, 7, 9, "ALM", "'ALM'KEY"},
    {PanelKeyCode::Digit0, 8, 18, "0", "'0'KEY"},
    {PanelKeyCode::Digit1, 9, 12, "1", "'1'KEY"},
    {PanelKeyCode::Digit2, 10, 6, "2", "'2'KEY"},
    {PanelKeyCode::Digit3, 11, 0, "3", "'3'KEY"},
    {PanelKeyCode::Digit4, 12, 19, "4", "'4'KEY"},
    {PanelKeyCode::Digit5, 13, 20, "5", "'5'KEY"},
    {PanelKeyCode::Digit6, 14, 14, "6", "'6'KEY"},
    {PanelKeyCode::Digit7, 15, 8, "7", "'7'KEY"},
    {PanelKeyCode::Digit8, 16, 2, "8", "'8'KEY"},
    {PanelKeyCode::Digit9, 17, 21, "9", "'9'KEY"},
    {PanelKeyCode::Sign, 18, 15, "+/-", "'+/-'KEY"},
    {PanelKeyCode::Clr, 19, 7, "CLR", "'CLR'KEY"},
    {PanelKeyCode::F1, 20, 22, "F1", "'F1'KEY"},
    {PanelKeyCode::F2, 21, 16, "F2", "'F2'KEY"},
    {PanelKeyCode::F3, 22, 10, "F3", "'F3'KEY"},
    {PanelKeyCode::F4, 23, 4, "F4", "'F4'KEY"},
}};

std::optional<PanelKeyCode> FindKey(int PanelKey::*numbering, int number)
{
    const auto key = std::ranges::find(kKeys, number, numbering);
    return key == kKeys.end() ? std::nullopt : std::optional(key->code);
}

} // namespace

std::span<const PanelKey> PanelKeys()
{
    return kKeys;
}

const PanelKey& KeyOf(PanelKeyCode code)
{
    return kKeys.at(static_cast<std::size_t>(code));
}

std::optional<PanelKeyCode> KeyOfRecordNumber(int recordNumber)
{
    return FindKey(&PanelKey::recordNumber, recordNumber);
}

std::optional<PanelKeyCode> KeyOfNumber(PanelKeyNumber number)
{
    return FindKey(&PanelKey::number, number);
}

} // namespace pelmo
