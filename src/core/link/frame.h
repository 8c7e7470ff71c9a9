#pragma once

#include "core/support/bytes.h"

namespace pelmo {

enum class FrameFormat {
    Binary, ///< ends in a CRC-16, low byte first
    Text,   ///< ends in a sum as two hexadecimal digits, and one closing byte
};

std::uint16_t CalcCrc16(ByteView bytes);

/// The sum, modulo 256, of all but the last three bytes of a text frame.
std::uint8_t CalcSum8(ByteView frame);

/// Whether the frame ends in its right check.
bool IsIntact(ByteView frame, FrameFormat format);

/// The number of characters of a text value with this code.
constexpr std::size_t ValueLength(int valueCode)
{
    return valueCode & 0x0F;
}

/// The value that a text begins with: decimal when the code's upper bits are 8, else hexadecimal,
/// skipping whatever is no digit.
std::uint32_t ParseReplyValue(std::string_view text, int valueCode);

} // namespace pelmo
