#pragma once

#include "core/device/address_list.h"
#include "core/support/number_text.h"

namespace pelmo {

/// Numbered as a function key's record stores it. Chief buttons store another numbering.
enum class FunctionKind : std::uint8_t { Coil, Register, Screen, Increase, Degression };

enum class CoilAction : std::uint8_t { SetOn, SetOff, Reverse, InstantaneousOn, InstantaneousOff };

/// The password that a key or a register entry asks for.
struct AccessLevel
{
    bool encrypt = false;
    int keyLevel = 0; ///< 0 low, 1 mid, 2 high

    bool operator==(const AccessLevel&) const = default;
};

/// What a key does: the part that function keys and chief buttons have in common.
struct KeyFunction
{
    FunctionKind kind = FunctionKind::Coil;
    CoilAction coilAction = CoilAction::SetOn;
    DeviceBinding binding{.width = ElementWidth::Bit};
    int registerCount = 1;
    NumberFormat numberFormat = NumberFormat::Hex;
    int jumpScreen = 1;
    std::uint32_t setValue = 0;   ///< "Parameter:"
    std::uint32_t stepValue = 1;  ///< "A/S Value:"
    std::uint32_t limitValue = 0; ///< the upper limit of Increase, the lower of Degression
    AccessLevel access;

    NumberType GetNumberType() const
    {
        return {numberFormat, IsWideValue(binding.width, registerCount)};
    }

    bool operator==(const KeyFunction&) const = default;
};

} // namespace pelmo
