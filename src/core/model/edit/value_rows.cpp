/*
 * Reads and edits the rows of a value table without storing rows that were merely looked at. At
 * supplies what a row shows, and the other methods build on it; the setters grow the items only
 * when something really changes. The CanEdit methods only answer, and the setters do not consult
 * them.
 */
#include "core/model/edit/value_rows.h"

#include <algorithm>

namespace pelmo {

namespace {

void Put(std::vector<DynamicTextItem>& items, std::size_t row, DynamicTextItem item)
{
    // Grows but never shrinks; rows skipped on the way become empty items.
    items.resize(std::max(items.size(), row + 1));
    items[row] = std::move(item);
}

} // namespace

DynamicTextItem ValueRows::At(std::size_t row) const
{
    const auto stored = [this](std::size_t index) {
        return index < items.size() ? items[index] : DynamicTextItem();
    };
    if (bit && row >= kBitRows)
        return {};
    DynamicTextItem item = stored(row);
    if (bit && !item.value) {
        // A file holds only the rows that have a value, so the text for 1 may come first.
        const std::size_t other = 1 - row;
        // If row 0 holds the text for 1, an empty row 1 gets 0. Otherwise a row gets its own
        // number.
        item.value = static_cast<std::uint16_t>(stored(other).value == row ? other : row);
    }
    return item;
}

bool ValueRows::IsRepeated(std::size_t row) const
{
    const auto value = At(row).value;
    // Rows without a value never count as repeated.
    return !bit && value && std::ranges::count(items, value, &DynamicTextItem::value) > 1;
}

bool ValueRows::HasRepeatedValue() const
{
    for (std::size_t row = 0; row < items.size(); ++row) {
        if (IsRepeated(row))
            return true;
    }
    return false;
}

bool ValueRows::CanEditValue(std::size_t row) const
{
    // With values 3, 3 and 5, the first two rows can be changed and the third is locked until they
    // differ.
    return !bit && (IsRepeated(row) || !HasRepeatedValue());
}

bool ValueRows::CanEditContent(std::size_t row) const
{
    return At(row).value && !HasRepeatedValue();
}

void ValueRows::SetValue(std::size_t row, std::optional<std::uint16_t> value)
{
    const DynamicTextItem item = At(row);
    if (value != item.value && (value || item.content.empty()))
        Put(items, row, {item.content, value});
}

void ValueRows::SetContent(std::size_t row, std::string content)
{
    if (content != At(row).content)
        Put(items, row, {std::move(content), At(row).value});
}

} // namespace pelmo
