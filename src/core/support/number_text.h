#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmo {

/// A text of nothing but digits of the base, as a number of at most 32 bits. An empty text is 0.
std::optional<std::uint32_t> DigitsToInt(std::string_view text, int base);

inline std::optional<std::uint32_t> HexTextToInt(std::string_view text)
{
    return DigitsToInt(text, 16);
}

/// The decimal number that a text begins with, after blanks and a sign; 0 when there is none.
int LeadingInt(std::string_view text);

/// Upper-case digits of the base, without a prefix or leading zeros.
std::string IntToDigits(std::uint32_t value, int base);

inline std::string HexText(std::uint32_t value)
{
    return IntToDigits(value, 16);
}

std::string LowerHexText(std::uint32_t value);

/// The digits with zeros in front up to the given length.
std::string ZeroPadded(std::string digits, std::size_t length);

/// The text without white space at its ends.
std::string_view Trimmed(std::string_view text);

enum class NumberFormat : std::uint8_t { Hex = 0, Unsigned = 1, Signed = 2 };

/// How a device value is read. Values are held as 32-bit patterns; this gives them their meaning.
struct NumberType
{
    NumberFormat format = NumberFormat::Unsigned;
    bool wide = false; ///< 32 bits rather than 16

    bool IsHex() const { return format == NumberFormat::Hex; }
    bool IsSigned() const { return format == NumberFormat::Signed; }
    int ByteCount() const { return wide ? 4 : 2; }
    std::int64_t Min() const;
    std::int64_t Max() const;
    /// The digits of the largest value: 4, 5, 8 or 10.
    int MaxDigits() const;

    /// The number that a pattern stands for. A 16-bit type reads only the low 16 bits.
    std::int64_t Value(std::uint32_t bits) const;
    /// The pattern of the nearest number in range; a negative one is sign-extended.
    std::uint32_t Clamp(std::int64_t value) const;

    std::string Text(std::uint32_t bits) const;
    /// The pattern of a text that is a whole number of this format, in range.
    std::optional<std::uint32_t> Parse(std::string_view text) const;

    bool operator==(const NumberType&) const = default;
};

} // namespace pelmo
