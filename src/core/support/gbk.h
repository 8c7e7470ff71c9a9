#pragma once

#include <string_view>

namespace pelmo {

/// The bytes of the character that a GBK text begins with: 2 for a lead byte that is followed by a
/// trail byte, otherwise 1. A trail byte can look like ASCII, a backslash among others.
constexpr std::size_t GbkCharacterSize(std::string_view text)
{
    if (text.size() < 2)
        return 1;
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto trail = static_cast<unsigned char>(text[1]);
    const bool isLead = lead >= 0x81 && lead <= 0xFE;
    const bool isTrail = trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
    return isLead && isTrail ? 2 : 1;
}

/// As many whole characters from the start of a text as fit into so many bytes.
constexpr std::string_view GbkPrefix(std::string_view text, std::size_t maxBytes)
{
    std::size_t size = 0;
    while (size < text.size() && size + GbkCharacterSize(text.substr(size)) <= maxBytes)
        size += GbkCharacterSize(text.substr(size));
    return text.substr(0, size);
}

} // namespace pelmo
