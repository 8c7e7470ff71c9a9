/*
 * Turns text into a BareName only if each of its characters may stand in a file name.
 */
#include "core/device/bare_name.h"

#include "core/support/gbk.h"

namespace pelmo {

namespace {

bool IsFileNameCharacter(char character)
{
    constexpr std::string_view kReserved = "\\/:*?\"<>|";
    const auto byte = static_cast<unsigned char>(character);
    return byte >= ' ' && byte < 0x7F && kReserved.find(character) == std::string_view::npos;
}

} // namespace

std::optional<BareName> BareName::From(std::string_view text)
{
    if (text == "." || text == "..")
        return std::nullopt;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t size = GbkCharacterSize(rest);
        // The second byte of a GBK pair can equal '\' or '|', so only single-byte characters are
        // tested. Empty text gives an empty name.
        if (size == 1 && !IsFileNameCharacter(rest.front()))
            return std::nullopt;
        rest.remove_prefix(size);
    }
    BareName name;
    name.m_text = text;
    return name;
}

} // namespace pelmo
