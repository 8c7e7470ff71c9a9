/*
 * Keeps a register's digits and limits valid while its format, width or register count changes.
 * ChangeFormat and Resize both note the old number type, change the fields, carry the limits over
 * with a RangeConversion and then adjust the digits. That order matters, because GetNumberType
 * works from the current fields. TakePreset converts nothing: it fits what the preset holds to the
 * present width.
 */
#include "core/device/register_settings.h"

#include <algorithm>

namespace pelmo {

namespace {

/// A preset file holds 32 bits of every limit, whatever the register's size.
RegisterLimits FitLimits(RegisterLimits limits, NumberType type)
{
    // For a type without a sign all 32 bits are read before clamping, so a limit of 70000 becomes
    // 65535 in one unsigned 16-bit register.
    const NumberType stored = type.IsSigned() ? type : NumberType{type.format, true};
    for (std::uint32_t* limit :
         {&limits.upper, &limits.lower, &limits.projectUpper, &limits.projectLower})
        *limit = type.Clamp(stored.Value(*limit));
    return limits;
}

} // namespace

RegisterLimits DefaultLimits(NumberType type)
{
    const std::uint32_t largest = type.Clamp(type.Max());
    return {.upper = largest, .lower = 0, .projectUpper = largest, .projectLower = 0};
}

RegisterSettings RegisterSettings::Defaults(ElementWidth width)
{
    RegisterSettings settings{.width = width};
    settings.inputDigits = settings.GetNumberType().MaxDigits();
    settings.limits = DefaultLimits(settings.GetNumberType());
    return settings;
}

void RegisterSettings::ChangeInputDigits(int digits)
{
    if (digits < 1 || digits > GetNumberType().MaxDigits())
        return;
    inputDigits = digits;
    pointDigits = std::min(pointDigits, digits);
}

void RegisterSettings::ChangePointDigits(int digits)
{
    if (digits < 0 || digits > GetNumberType().MaxDigits())
        return;
    // The input digits include those behind the point, so four behind the point raise three input
    // digits to four.
    pointDigits = digits;
    inputDigits = std::max(inputDigits, digits);
}

void RegisterSettings::ChangeFormat(NumberFormat newFormat, const RegisterConversionRules& rules)
{
    if (newFormat == format)
        return;
    const NumberType from = GetNumberType();
    format = newFormat;
    const NumberType to = GetNumberType();
    ConvertLimits(RangeConversion::Reformat(
        from, format, to.IsHex() ? rules.toHex : Stretch::UpperIfLowerIsZero));
    // A length equal to the old type's maximum follows to the new maximum; a shorter one stays as
    // far as it fits.
    if (inputDigits == from.MaxDigits())
        inputDigits = to.MaxDigits();
    ClampDigits();
}

void RegisterSettings::ChangeRegisterCount(int count, const RegisterConversionRules& rules)
{
    if (count == 1 || (count == 2 && width == ElementWidth::Word))
        Resize(width, count, Stretch::UpperIfLowerIsZero, rules);
}

void RegisterSettings::ChangeWidth(ElementWidth newWidth, const RegisterConversionRules& rules)
{
    // Starts again with one register, since a second is allowed for words alone.
    if (newWidth != width)
        Resize(newWidth, 1, Stretch::BothEnds, rules);
}

void RegisterSettings::TakePreset(const PresetRegister& preset)
{
    registerCount = width == ElementWidth::Word && preset.registerCount == 2 ? 2 : 1;
    format = preset.numberFormat;
    const NumberType type = GetNumberType();
    // Without stored digits a wide value gets its full length, while a 16-bit one keeps the digits
    // it has.
    if (preset.HasDigits()) {
        inputDigits = preset.inputDigits;
        pointDigits = preset.pointDigits;
    } else if (type.wide) {
        inputDigits = type.MaxDigits();
        pointDigits = 0;
    }
    ClampDigits();
    limits = preset.HasLimits() ? FitLimits(preset.limits, type) : DefaultLimits(type);
}

void RegisterSettings::Resize(ElementWidth newWidth, int count, Stretch stretch,
                              const RegisterConversionRules& rules)
{
    if (newWidth == width && count == registerCount)
        return;
    const NumberType from = GetNumberType();
    width = newWidth;
    registerCount = count;
    const auto conversion = RangeConversion::Resize(from, GetNumberType().wide, stretch);
    ConvertLimits(conversion);
    // endsOf is the 16-bit type, so five unsigned digits become ten on widening; on narrowing, ten
    // are left for ClampDigits to cut.
    if (inputDigits == conversion.endsOf.MaxDigits() &&
        (pointDigits == 0 || rules.digitsGrowWithPoint))
        inputDigits = conversion.to.MaxDigits();
    ClampDigits();
}

void RegisterSettings::ConvertLimits(const RangeConversion& conversion)
{
    // The two pairs are converted apart, so one may stretch while the other keeps its numbers.
    const ValueRange device = conversion.Apply({limits.lower, limits.upper});
    const ValueRange project = conversion.Apply({limits.projectLower, limits.projectUpper});
    limits = {.upper = device.upper,
              .lower = device.lower,
              .projectUpper = project.upper,
              .projectLower = project.lower};
}

void RegisterSettings::ClampDigits()
{
    const NumberType type = GetNumberType();
    // The input digits come first, since they bound the digits behind the point.
    inputDigits = std::clamp(inputDigits, 1, type.MaxDigits());
    pointDigits = std::clamp(pointDigits, 0, type.IsHex() ? 0 : inputDigits);
}

} // namespace pelmo
