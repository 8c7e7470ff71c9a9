#pragma once

#include "core/device/register_settings.h"

namespace pelmo {

/// How a preset's settings are converted while it is being edited.
inline constexpr RegisterConversionRules kPresetConversions{.toHex = Stretch::UpperIfLowerIsZero,
                                                            .digitsGrowWithPoint = false};

/// The presets for the address that a binding stands for. Only a file from elsewhere holds more
/// than one; each then applies over those before it.
std::vector<PresetRegister> FindPresets(const std::vector<PresetRegister>& presets,
                                        const DeviceBinding& binding, const AddressList& list);

/// What the binding's preset holds, with the defaults for everything else.
RegisterSettings GetPresetSettings(const std::vector<PresetRegister>& presets,
                                   const DeviceBinding& binding, const AddressList& list);

/// Makes the digits and the limits, each only if they differ from the defaults, the preset of the
/// binding's address. When neither does, the address has no preset.
void StorePreset(std::vector<PresetRegister>& presets, const DeviceBinding& binding,
                 const AddressList& list, const RegisterSettings& settings);

} // namespace pelmo
