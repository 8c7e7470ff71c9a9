/*
 * Connects the list of register presets with the settings of a register bound to a device address.
 * A preset matches by group name and by the address that the list gives for the binding.
 * GetPresetSettings lays the matching presets over the defaults; StorePreset puts at most one
 * preset in their place.
 */
#include "core/device/register_presets.h"

#include <algorithm>

namespace pelmo {

namespace {

auto IsPresetOf(const std::string& groupName, std::optional<int> address)
{
    return [groupName, address](const PresetRegister& preset) {
        // An empty optional equals no number, so a binding without an address matches no preset.
        return preset.address == address && preset.groupName == groupName;
    };
}

std::optional<PresetRegister> MakePreset(const std::string& groupName, int address,
                                         const RegisterSettings& settings)
{
    const NumberType type = settings.GetNumberType();
    // The default digits are those of a decimal value, so choosing HEX alone makes a preset.
    const int defaultDigits = NumberType{NumberFormat::Unsigned, type.wide}.MaxDigits();
    const bool digitsDiffer = settings.inputDigits != defaultDigits || settings.pointDigits != 0;
    const bool limitsDiffer = settings.limits != DefaultLimits(type);
    // The number format is not compared itself; it is stored only when digits or limits differ.
    if (!digitsDiffer && !limitsDiffer)
        return std::nullopt;

    PresetRegister preset{.applyMode = PresetMode::Digits,
                          .groupName = groupName,
                          .address = address,
                          .registerCount = settings.registerCount,
                          .numberFormat = settings.format};
    if (digitsDiffer) {
        preset.inputDigits = settings.inputDigits;
        preset.pointDigits = settings.pointDigits;
    }
    // If only the limits differ, the digits keep their defaults and the mode Limits keeps them out
    // of the file.
    if (limitsDiffer) {
        preset.applyMode = digitsDiffer ? PresetMode::DigitsAndLimits : PresetMode::Limits;
        preset.limits = settings.limits;
    }
    return preset;
}

} // namespace

std::vector<PresetRegister> FindPresets(const std::vector<PresetRegister>& presets,
                                        const DeviceBinding& binding, const AddressList& list)
{
    std::vector<PresetRegister> found;
    std::ranges::copy_if(presets, std::back_inserter(found),
                         IsPresetOf(binding.groupName, list.GetElementAddress(binding)));
    return found;
}

RegisterSettings GetPresetSettings(const std::vector<PresetRegister>& presets,
                                   const DeviceBinding& binding, const AddressList& list)
{
    RegisterSettings settings = RegisterSettings::Defaults(binding.width);
    for (const PresetRegister& preset : FindPresets(presets, binding, list))
        settings.TakePreset(preset);
    return settings;
}

void StorePreset(std::vector<PresetRegister>& presets, const DeviceBinding& binding,
                 const AddressList& list, const RegisterSettings& settings)
{
    const std::optional<int> address = list.GetElementAddress(binding);
    if (!address)
        return;
    const auto matches = IsPresetOf(binding.groupName, address);
    // The place of the first match stays valid after erasing, because nothing before it is
    // removed. With matches at 2 and 5, the new preset goes to 2; without a match it goes to the
    // end.
    const auto place = std::ranges::find_if(presets, matches) - presets.begin();
    std::erase_if(presets, matches);
    // Settings that equal the defaults make no preset, so storing them just removes the old ones.
    if (const auto preset = MakePreset(binding.groupName, *address, settings))
        presets.insert(presets.begin() + place, *preset);
}

} // namespace pelmo
