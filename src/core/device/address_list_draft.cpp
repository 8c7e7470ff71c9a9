#include "core/device/address_list_draft.h"

#include "core/device/address_text.h"
#include "core/support/messages.h"
#include "core/support/number_text.h"

#include <algorithm>

namespace pelmo {

AddressListDraft::AddressListDraft(std::vector<ElementGroup> groups) : m_groups(std::move(groups))
{
    // The editor neither shows nor stores a bit number that the group has no use for.
    for (ElementGroup& group : m_groups) {
        for (AddressElement& element : group.items)
            element.bit = group.HoldsRegisterBits() ? element.bit : 0;
    }
    FillRows(0);
}

std::size_t AddressListDraft::CountRowsAddedBy(std::size_t row) const
{
    return row < m_rows.size() ? 0 : row + 1 - m_rows.size();
}

std::string_view AddressListDraft::GetName(std::size_t row) const
{
    return row < m_rows.size() ? m_rows[row].element.name : std::string_view();
}

std::string_view AddressListDraft::GetAddressText(std::size_t row) const
{
    return row < m_rows.size() ? m_rows[row].addressText : std::string_view();
}

void AddressListDraft::SetName(std::size_t row, std::string_view name)
{
    EditRow(row).element.name = Trimmed(name);
}

void AddressListDraft::SetAddressText(std::size_t row, std::string_view text)
{
    EditRow(row).addressText = text;
}

void AddressListDraft::CheckName(std::size_t row) const
{
    const std::string_view name = GetName(row);
    const auto isSame = [&](const Row& other) { return other.element.name == name; };
    if (!name.empty() && std::ranges::count_if(m_rows, isSame) > 1)
        throw Error(msg::kNameOrAddressRepeated);
}

void AddressListDraft::CheckAddress(std::size_t row) const
{
    const auto element = row < m_rows.size() ? ElementOf(m_rows[row]) : std::nullopt;
    if (!element)
        return;
    const auto isSame = [&](const Row& candidate) {
        const auto other = ElementOf(candidate);
        return other && !other->name.empty() && other->address == element->address &&
               other->bit == element->bit;
    };
    if (std::ranges::count_if(m_rows, isSame) > 1)
        throw Error(msg::kNameOrAddressRepeated);
}

void AddressListDraft::DeleteRows(const std::set<std::size_t>& rows)
{
    std::vector<Row> kept;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (rows.contains(i))
            m_listChanged = true;
        else
            kept.push_back(std::move(m_rows[i]));
    }
    m_rows = std::move(kept);
}

void AddressListDraft::ReadBack()
{
    if (m_groups.empty())
        return;
    std::vector<AddressElement> items;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].element.name.empty())
            continue;
        auto element = ElementOf(m_rows[i]);
        if (!element)
            throw RowError(msg::kAddressFormat, i);
        items.push_back(std::move(*element));
    }
    m_groups[m_shown].items = std::move(items);
}

void AddressListDraft::ShowGroup(std::size_t index)
{
    ReadBack();
    FillRows(index);
}

void AddressListDraft::AddGroup(ElementGroup group)
{
    ReadBack();
    m_groups.push_back(std::move(group));
    m_listChanged = true;
    FillRows(m_groups.size() - 1);
}

void AddressListDraft::AddElements(const ElementBatch& batch, const ReplaceQuestion& replace)
{
    ReadBack();
    const auto group = std::ranges::find(m_groups, batch.groupName, &ElementGroup::name);
    if (group == m_groups.end())
        throw Error(msg::kGroupNameEmpty);
    pelmo::AddElements(*group, batch, replace);
    m_listChanged = true;
    FillRows(m_shown);
}

void AddressListDraft::DeleteShownGroup()
{
    m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(m_shown));
    m_listChanged = true;
    FillRows(0);
}

AddressListDraft::Row& AddressListDraft::EditRow(std::size_t row)
{
    m_rows.resize(m_rows.size() + CountRowsAddedBy(row));
    return m_rows[row];
}

std::optional<AddressElement> AddressListDraft::ElementOf(const Row& row) const
{
    if (row.addressText == AddressText(GetShownGroup(), row.element))
        return row.element;
    if (row.addressText.empty() || !IsAddressCellText(GetShownGroup(), row.addressText))
        return std::nullopt;
    auto element = ParseAddress(row.addressText);
    if (element)
        element->name = row.element.name;
    return element;
}

void AddressListDraft::FillRows(std::size_t groupIndex)
{
    m_shown = groupIndex;
    m_rows.clear();
    if (m_groups.empty())
        return;
    const ElementGroup& group = GetShownGroup();
    m_rows.reserve(group.items.size() + kSpareRows);
    for (const AddressElement& element : group.items)
        m_rows.push_back({element, AddressText(group, element)});
}

} // namespace pelmo
