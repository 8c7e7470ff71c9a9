#include "core/sim/entry_value.h"

#include <algorithm>

namespace pelmo {

namespace {

/// The text's digits as a whole number: the point only decorates it.
std::optional<std::int64_t> TypedNumber(const CRegisterElement& element)
{
    const NumberType type = element.GetNumberType();
    std::string digits = element.GetValueText();
    std::erase_if(digits, [](char c) { return c == '+' || c == '-' || c == '.'; });
    if (digits.empty())
        return std::nullopt;
    if (element.GetIndentManner() == IndentManner::Right)
        digits.append(std::max(0, type.MaxDigits() - element.m_inputDigits), '0');

    const auto magnitude = DigitsToInt(digits, type.IsHex() ? 16 : 10);
    if (!magnitude)
        return std::nullopt;
    return element.GetValueText().starts_with('-') ? -std::int64_t{*magnitude} : *magnitude;
}

/// Maps a value between the project limits onto the device limits. It counts in whole numbers,
/// because a double cannot hold the product of two 32-bit spans.
std::int64_t ToDeviceScale(std::int64_t shown, const RegisterLimits& limits, NumberType type)
{
    const std::int64_t lower = type.Value(limits.lower);
    const std::int64_t upper = type.Value(limits.upper);
    const std::int64_t projectLower = type.Value(limits.projectLower);
    const std::int64_t projectUpper = type.Value(limits.projectUpper);

    const std::uint64_t distance = lower <= upper ? shown - projectLower : projectUpper - shown;
    const std::uint64_t product = distance * std::abs(upper - lower);
    const std::uint64_t projectSpan = projectUpper - projectLower;
    const auto floor = std::min(lower, upper) + static_cast<std::int64_t>(product / projectSpan);
    const std::uint64_t rest = product % projectSpan;

    // 32-bit decimal values are cut toward zero; all others are rounded, halves upward.
    const bool truncates = type.wide && !type.IsHex();
    const bool up = truncates ? floor < 0 && rest > 0 : 2 * rest >= projectSpan;
    return up ? floor + 1 : floor;
}

bool SpansOneOrTwoRegisters(const CRegisterElement& element)
{
    const int bits = static_cast<int>(element.m_binding.width) * element.m_registerCount;
    return bits == 16 || bits == 32;
}

} // namespace

std::optional<std::uint32_t> EnteredValue(const CRegisterElement& element)
{
    const NumberType type = element.GetNumberType();
    const RegisterLimits& limits = element.m_limits;
    const bool scaled = element.HasProjectScaling();
    const std::int64_t lowest = type.Value(scaled ? limits.projectLower : limits.lower);
    const std::int64_t highest = type.Value(scaled ? limits.projectUpper : limits.upper);

    const auto typed = TypedNumber(element);
    if (!SpansOneOrTwoRegisters(element) || !typed || *typed < lowest || *typed > highest)
        return std::nullopt;
    if (scaled && lowest == highest)
        return std::nullopt;
    return static_cast<std::uint32_t>(scaled ? ToDeviceScale(*typed, limits, type) : *typed);
}

} // namespace pelmo
