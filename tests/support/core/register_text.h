#pragma once

#include "core/device/register_settings.h"

namespace pelmo::test {

/// The three ways in which a value can lie in a device.
struct ValueLayout
{
    ElementWidth width;
    int registerCount;
};
inline constexpr ValueLayout kWord{ElementWidth::Word, 1};
inline constexpr ValueLayout kTwoWords{ElementWidth::Word, 2};
inline constexpr ValueLayout kDword{ElementWidth::Dword, 1};

inline constexpr NumberFormat kHex = NumberFormat::Hex;

/// D0 or DD0 of the sample device.
inline DeviceBinding FirstAddress(ElementWidth width)
{
    const std::string group = width == ElementWidth::Word ? "D" : "DD";
    return {width, group, group + "0"};
}

/// The project limits are the same as the limits.
inline RegisterSettings Settings(ValueLayout layout, NumberFormat format, int inputDigits,
                                 int pointDigits, std::int64_t lower, std::int64_t upper)
{
    const auto low = static_cast<std::uint32_t>(lower);
    const auto high = static_cast<std::uint32_t>(upper);
    return {layout.width, layout.registerCount, format,
            inputDigits,  pointDigits,          {high, low, high, low}};
}

/// "0..FFFF", as the user reads the numbers.
inline std::string Describe(NumberType type, ValueRange range)
{
    return type.Text(range.lower) + ".." + type.Text(range.upper);
}

/// "5.2 0..999 as 0..100": the digits, the limits and, where they differ, the project limits.
inline std::string Describe(const RegisterSettings& settings)
{
    const NumberType type = settings.GetNumberType();
    const ValueRange device{settings.limits.lower, settings.limits.upper};
    const ValueRange project{settings.limits.projectLower, settings.limits.projectUpper};
    return std::to_string(settings.inputDigits) + "." + std::to_string(settings.pointDigits) + " " +
           Describe(type, device) + (project == device ? "" : " as " + Describe(type, project));
}

} // namespace pelmo::test
