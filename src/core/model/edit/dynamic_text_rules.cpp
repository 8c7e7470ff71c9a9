/*
 * Keeps the rows of a dynamic text in step with its binding and its size. Edited rows replace the
 * old ones and refit the width if a text changed. A new binding may first cut the rows to those of
 * a bit, then load the preset for its address.
 */
#include "core/model/edit/dynamic_text_rules.h"

#include "core/model/edit/element_bounds.h"
#include "core/model/edit/text_presets.h"
#include "core/model/edit/text_rules.h"
#include "core/support/gbk.h"

namespace pelmo {

namespace {

// Blank rows are left out, so adding one does not count as a changed content.
std::vector<std::string> ContentsOf(const std::vector<DynamicTextItem>& items)
{
    std::vector<std::string> contents;
    for (const DynamicTextItem& item : items) {
        if (!item.content.empty())
            contents.push_back(item.content);
    }
    return contents;
}

void KeepBitRows(CTextElement& element)
{
    auto& items = element.m_items;
    items.resize(std::min(items.size(), ValueRows::kBitRows));
    // Rows are renumbered by position: the values 5, 9 and 12 become 0 and 1, and the third row is
    // gone.
    for (std::size_t row = 0; row < items.size(); ++row)
        items[row].value = static_cast<std::uint16_t>(row);
    if (element.GetShownItem() >= items.size())
        element.SetShownItem(0);
}

} // namespace

ValueRows GetValueRows(const CTextElement& element)
{
    return {element.m_items, element.m_binding.width == ElementWidth::Bit};
}

void ChangeValueRows(CTextElement& element, const ValueRows& rows)
{
    const auto contents = ContentsOf(rows.items);
    const bool contentChanged = contents != ContentsOf(element.m_items);
    // Refused only if there was a text before; a table that had none may still change its values.
    if (contentChanged && contents.empty())
        return;
    element.m_items = rows.items;
    if (contentChanged)
        FitWidthToText(element);
}

void ApplyTextPreset(CTextElement& element, const Device& device)
{
    const PresetDynamicTextRecord* preset =
        FindTextPreset(device.m_presetDynamicTexts, element.m_binding, device.m_addressGroups);
    if (!preset)
        return;
    // The preset replaces all rows, including texts that were typed in.
    element.m_items.clear();
    for (const auto& [value, text] : preset->pairs)
        element.m_items.push_back({std::string(GbkPrefix(text, MaxTextBytes(element))), value});
    // The old shown item may lie beyond the new rows.
    element.SetShownItem(0);
    Resize(element, element.GetNaturalSize());
}

void ChangeBinding(CTextElement& element, const DeviceBinding& binding, const Device& device)
{
    // Compared before the binding is overwritten, so a change from one bit to another keeps the
    // row values.
    if (binding.width == ElementWidth::Bit && element.m_binding.width != ElementWidth::Bit)
        KeepBitRows(element);
    element.m_binding = binding;
    // Looks the preset up by the element's own binding, so it has to follow the assignment.
    // PullBack comes last because the preset may have changed the size.
    ApplyTextPreset(element, device);
    PullBack(element);
}

} // namespace pelmo
