#pragma once

#include "core/device/device.h"
#include "core/model/edit/value_rows.h"

namespace pelmo {

using TextPresets = std::vector<PresetDynamicTextRecord>;

/// The preset of the address that a binding stands for, or null. Of several, the last counts.
const PresetDynamicTextRecord*
FindTextPreset(const TextPresets& presets, const DeviceBinding& binding, const AddressList& list);

/// One address's preset while it is being edited.
struct TextPresetDraft
{
    static constexpr std::size_t kRows = 32;

    NumberFormat mode = NumberFormat::Unsigned;
    ValueRows rows;
    /// The pairs that have no row. They are stored again as they are.
    std::vector<PresetTextPair> unshown;
};

/// Empty for an address without a preset. A bit's texts are placed by their value.
TextPresetDraft DraftTextPreset(const TextPresets& presets, const DeviceBinding& binding,
                                const AddressList& list);

/// Stores the rows that have both a value and a content. Without any, the address has no preset.
void StoreTextPreset(TextPresets& presets, const DeviceBinding& binding, const AddressList& list,
                     const TextPresetDraft& draft);

} // namespace pelmo
