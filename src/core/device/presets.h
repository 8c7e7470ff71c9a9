#pragma once

#include "core/support/bytes.h"
#include "core/support/number_text.h"

#include <vector>

namespace pelmo {

/// The range of a register's device value, and the range that project scaling maps it to.
struct RegisterLimits
{
    std::uint32_t upper = 65535;
    std::uint32_t lower = 0;
    std::uint32_t projectUpper = 65535;
    std::uint32_t projectLower = 0;

    /// Every file stores the four in this order, high byte first.
    static RegisterLimits Decode(ByteReader& in, NumberType type);
    void Encode(ByteWriter& out, NumberType type) const;

    bool operator==(const RegisterLimits&) const = default;
};

enum class PresetMode : std::uint8_t { Digits = 0, Limits = 1, DigitsAndLimits = 2 };

/// How a register that is bound to one address shows and limits its value.
struct PresetRegister
{
    PresetMode applyMode = PresetMode::Digits;
    std::string groupName;
    int address = 0;
    int registerCount = 1;
    NumberFormat numberFormat = NumberFormat::Unsigned;
    int inputDigits = 5;
    int pointDigits = 0;
    RegisterLimits limits;

    bool HasDigits() const
    {
        return applyMode == PresetMode::Digits || applyMode == PresetMode::DigitsAndLimits;
    }
    bool HasLimits() const
    {
        return applyMode == PresetMode::Limits || applyMode == PresetMode::DigitsAndLimits;
    }

    bool operator==(const PresetRegister&) const = default;
};

struct PresetTextPair
{
    std::uint16_t value = 0;
    std::string text;

    bool operator==(const PresetTextPair&) const = default;
};

/// The texts that a dynamic text bound to one address shows.
struct PresetDynamicTextRecord
{
    static constexpr std::size_t kMaxPairs = 50;

    std::string groupName;
    int address = 0;
    int bit = 0;
    NumberFormat mode = NumberFormat::Unsigned; ///< how the preset dialog shows the values
    std::vector<PresetTextPair> pairs;

    bool operator==(const PresetDynamicTextRecord&) const = default;
};

/// The decoders keep the records that come before any damage.
std::vector<PresetRegister> DecodePresetRegisters(ByteView bytes);
std::vector<PresetDynamicTextRecord> DecodePresetDynamicTexts(ByteView bytes);

Bytes EncodePresetRegisters(const std::vector<PresetRegister>& presets);
Bytes EncodePresetDynamicTexts(const std::vector<PresetDynamicTextRecord>& presets);

} // namespace pelmo
