/*
 * Finds, unpacks and stores the texts that belong to one device address. A binding is first
 * resolved to a key of group name, address and bit, so two element names for the same address
 * share a preset. DraftTextPreset splits the pairs into editable rows and unshown ones, and
 * StoreTextPreset joins them again.
 */
#include "core/model/edit/text_presets.h"

#include <algorithm>

namespace pelmo {

namespace {

/// A preset without pairs for the binding's address.
std::optional<PresetDynamicTextRecord> KeyOf(const DeviceBinding& binding, const AddressList& list)
{
    const auto resolved = list.Resolve(binding);
    if (!resolved)
        return std::nullopt;
    // The bit counts only where the access code has bit numbers; elsewhere it is 0, so that it
    // cannot keep two keys apart.
    return PresetDynamicTextRecord{binding.groupName, resolved->address,
                                   HasBitNumbers(resolved->accessCode) ? resolved->bit : 0};
}

// The predicate refers to the key, which must outlive it.
auto HasKey(const PresetDynamicTextRecord& key)
{
    return [&key](const PresetDynamicTextRecord& preset) {
        return preset.groupName == key.groupName && preset.address == key.address &&
               preset.bit == key.bit;
    };
}

std::vector<PresetTextPair> PairsOf(const TextPresetDraft& draft)
{
    std::vector<PresetTextPair> pairs;
    for (const DynamicTextItem& item : draft.rows.items) {
        if (item.value && !item.content.empty())
            pairs.push_back({*item.value, item.content});
    }
    // The rows come first, so when there are more than kMaxPairs it is the unshown pairs at the
    // end that are dropped first.
    pairs.insert(pairs.end(), draft.unshown.begin(), draft.unshown.end());
    pairs.resize(std::min(pairs.size(), PresetDynamicTextRecord::kMaxPairs));
    return pairs;
}

} // namespace

const PresetDynamicTextRecord* FindTextPreset(const TextPresets& presets,
                                              const DeviceBinding& binding, const AddressList& list)
{
    const auto key = KeyOf(binding, list);
    if (!key)
        return nullptr;
    const auto found = std::find_if(presets.rbegin(), presets.rend(), HasKey(*key));
    return found == presets.rend() ? nullptr : &*found;
}

TextPresetDraft DraftTextPreset(const TextPresets& presets, const DeviceBinding& binding,
                                const AddressList& list)
{
    TextPresetDraft draft{.rows = {.bit = binding.width == ElementWidth::Bit}};
    const PresetDynamicTextRecord* preset = FindTextPreset(presets, binding, list);
    if (!preset)
        return draft;
    draft.mode = preset->mode;
    ValueRows& rows = draft.rows;
    for (const auto& [value, text] : preset->pairs) {
        // A bit's pair goes to the row of its value. A value above 1, or a second text for the
        // same value, goes to the unshown pairs.
        if (rows.bit && value < ValueRows::kBitRows && rows.At(value).content.empty())
            rows.SetContent(value, text);
        else if (!rows.bit && rows.items.size() < TextPresetDraft::kRows)
            rows.items.push_back({text, value});
        else
            draft.unshown.push_back({value, text});
    }
    return draft;
}

void StoreTextPreset(TextPresets& presets, const DeviceBinding& binding, const AddressList& list,
                     const TextPresetDraft& draft)
{
    auto preset = KeyOf(binding, list);
    if (!preset)
        return;
    preset->mode = draft.mode;
    preset->pairs = PairsOf(draft);
    // The place is kept as an index because erasing invalidates iterators. It stays right, since
    // no match stands before the first one: in A, K, B, K the place is 1, erasing leaves A, B, and
    // the result is A, K, B. Without a match, the new preset goes to the end.
    const auto place = std::ranges::find_if(presets, HasKey(*preset)) - presets.begin();
    std::erase_if(presets, HasKey(*preset));
    if (!preset->pairs.empty())
        presets.insert(presets.begin() + place, std::move(*preset));
}

} // namespace pelmo
