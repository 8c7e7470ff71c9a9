#include "core/support/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace pelmo {

namespace {

std::string LowerDigits(std::uint32_t value, int base)
{
    std::array<char, 32> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr;
    return {digits.data(), end};
}

} // namespace

std::optional<std::uint32_t> DigitsToInt(std::string_view text, int base)
{
    if (text.empty())
        return 0;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

int LeadingInt(std::string_view text)
{
    text = Trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string IntToDigits(std::uint32_t value, int base)
{
    std::string text = LowerDigits(value, base);
    for (char& digit : text) {
        if (digit >= 'a')
            digit = static_cast<char>(digit - 'a' + 'A');
    }
    return text;
}

std::string LowerHexText(std::uint32_t value)
{
    return LowerDigits(value, 16);
}

std::string ZeroPadded(std::string digits, std::size_t length)
{
    if (digits.size() < length)
        digits.insert(0, length - digits.size(), '0');
    return digits;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::int64_t NumberType::Min() const
{
    return IsSigned() ? -Max() - 1 : 0;
}

std::int64_t NumberType::Max() const
{
    const std::int64_t allBits = wide ? 0xFFFFFFFF : 0xFFFF;
    return IsSigned() ? allBits / 2 : allBits;
}

int NumberType::MaxDigits() const
{
    return (IsHex() ? 4 : 5) * (wide ? 2 : 1);
}

std::int64_t NumberType::Value(std::uint32_t bits) const
{
    if (IsSigned())
        return wide ? static_cast<std::int32_t>(bits) : static_cast<std::int16_t>(bits);
    return wide ? bits : bits & 0xFFFF;
}

std::uint32_t NumberType::Clamp(std::int64_t value) const
{
    return static_cast<std::uint32_t>(std::clamp(value, Min(), Max()));
}

std::string NumberType::Text(std::uint32_t bits) const
{
    const std::int64_t value = Value(bits);
    return IsHex() ? HexText(static_cast<std::uint32_t>(value)) : std::to_string(value);
}

std::optional<std::uint32_t> NumberType::Parse(std::string_view text) const
{
    const bool negative = IsSigned() && text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const auto magnitude = DigitsToInt(text, IsHex() ? 16 : 10);
    if (text.empty() || !magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -std::int64_t{*magnitude} : *magnitude;
    if (value < Min() || value > Max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace pelmo
