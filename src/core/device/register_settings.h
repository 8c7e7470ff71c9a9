#pragma once

#include "core/device/address_list.h"
#include "core/device/presets.h"
#include "core/device/value_range.h"

namespace pelmo {

/// Where a register element and a preset convert their settings differently.
struct RegisterConversionRules
{
    Stretch toHex;
    /// Whether five digits grow to ten with the value even when some stand behind the point.
    bool digitsGrowWithPoint;
};

/// How a register shows and limits its value: what register elements and presets have in common.
/// The Change functions keep the fields in step, and ignore a value that is out of range.
struct RegisterSettings
{
    ElementWidth width = ElementWidth::Word;
    int registerCount = 1;
    NumberFormat format = NumberFormat::Unsigned;
    int inputDigits = 5;
    int pointDigits = 0;
    RegisterLimits limits;

    /// Those of an address that has no preset.
    static RegisterSettings Defaults(ElementWidth width);

    NumberType GetNumberType() const { return {format, IsWideValue(width, registerCount)}; }

    void ChangeInputDigits(int digits);
    void ChangePointDigits(int digits);
    void ChangeFormat(NumberFormat newFormat, const RegisterConversionRules& rules);
    /// Whether the address list has room for a second register is for the caller to know.
    void ChangeRegisterCount(int count, const RegisterConversionRules& rules);
    void ChangeWidth(ElementWidth newWidth, const RegisterConversionRules& rules);

    /// Takes over what the preset holds, cut to what the register can show.
    void TakePreset(const PresetRegister& preset);

    bool operator==(const RegisterSettings&) const = default;

private:
    void Resize(ElementWidth newWidth, int count, Stretch stretch,
                const RegisterConversionRules& rules);
    void ConvertLimits(const RangeConversion& conversion);
    void ClampDigits();
};

/// From 0 to the type's largest value, also when it is signed.
RegisterLimits DefaultLimits(NumberType type);

} // namespace pelmo
