/*
 * Checks the tail of a received frame and turns text fields into numbers; IsIntact reads a text
 * frame's sum with the same ParseReplyValue that serves for values.
 */
#include "core/link/frame.h"

#include "pelmo_protocol.h"

namespace pelmo {
namespace {

constexpr std::size_t kCrcLength = 2;
constexpr std::size_t kTextTailLength = 3;
constexpr int kTwoHexDigits = 2;

} // namespace

std::uint16_t CalcCrc16(ByteView bytes)
{
    return PelmoCrc16(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::uint8_t CalcSum8(ByteView frame)
{
    std::uint8_t sum = 0;
    // Adding on the left keeps the unsigned comparison right for frames shorter than the tail,
    // whose sum is 0.
    for (std::size_t i = 0; i + kTextTailLength < frame.size(); ++i)
        sum += static_cast<std::uint8_t>(frame[i]);
    return sum;
}

bool IsIntact(ByteView frame, FrameFormat format)
{
    const std::size_t tailLength = format == FrameFormat::Binary ? kCrcLength : kTextTailLength;
    if (frame.size() <= tailLength)
        return false;
    const ByteView tail = frame.substr(frame.size() - tailLength);
    // The value code 2 takes the two sum digits and leaves out the closing byte.
    if (format == FrameFormat::Text)
        return ParseReplyValue(tail, kTwoHexDigits) == CalcSum8(frame);
    frame.remove_suffix(tailLength);
    return ByteReader(tail).U16(ByteOrder::LowFirst) == CalcCrc16(frame);
}

std::uint32_t ParseReplyValue(std::string_view text, int valueCode)
{
    text = text.substr(0, ValueLength(valueCode));
    if ((valueCode & ~0x0F) == PELMO_DECIMAL)
        return static_cast<std::uint32_t>(LeadingInt(text));
    std::uint32_t value = 0;
    for (const char character : text) {
        // With G skipped, the text 1G2F gives 0x12F.
        if (const auto digit = HexTextToInt({&character, 1}))
            value = value << 4 | *digit;
    }
    return value;
}

} // namespace pelmo
