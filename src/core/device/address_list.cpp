#include "core/device/address_list.h"

namespace pelmo {

namespace {

std::optional<std::size_t> FindName(const std::unordered_map<std::string, std::size_t>& index,
                                    const std::string& name)
{
    const auto found = index.find(name);
    if (name.empty() || found == index.end())
        return std::nullopt;
    return found->second;
}

} // namespace

std::string_view TypeText(ElementWidth width)
{
    if (width == ElementWidth::Bit)
        return "Bit Element";
    return width == ElementWidth::Word ? "Word Element" : "Dword Element";
}

AddressList::AddressList(std::vector<ElementGroup> groups)
    : m_groups(std::move(groups)),
      m_indexes(m_groups.size())
{
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        IndexGroup(i);
    IndexGroupNames();
}

std::optional<std::size_t> AddressList::FindAddressGroup(const std::string& groupName) const
{
    return FindName(m_groupsByName, groupName);
}

const ElementGroup* AddressList::GetGroup(const std::string& groupName) const
{
    const auto index = FindAddressGroup(groupName);
    return index ? &m_groups[*index] : nullptr;
}

std::optional<AccessCode> AddressList::GetGroupAccessCode(const std::string& groupName) const
{
    const ElementGroup* group = GetGroup(groupName);
    return group ? std::optional(group->accessCode) : std::nullopt;
}

std::optional<DeviceAddress> AddressList::Resolve(const DeviceBinding& binding) const
{
    const auto groupIndex = FindAddressGroup(binding.groupName);
    if (!groupIndex)
        return std::nullopt;
    const auto elementIndex = FindElement(*groupIndex, binding.elementName);
    if (!elementIndex)
        return std::nullopt;
    const ElementGroup& group = m_groups[*groupIndex];
    const AddressElement& element = group.items[*elementIndex];
    return DeviceAddress{*groupIndex, *elementIndex, element.address, element.bit,
                         group.accessCode};
}

std::optional<int> AddressList::GetElementAddress(const DeviceBinding& binding) const
{
    const auto resolved = Resolve(binding);
    return resolved ? std::optional(resolved->address) : std::nullopt;
}

std::optional<std::size_t> AddressList::FindElement(std::size_t groupIndex,
                                                    const std::string& name) const
{
    if (groupIndex >= m_groups.size())
        return std::nullopt;
    return FindName(m_indexes[groupIndex].byName, name);
}

std::optional<std::size_t> AddressList::FindElementAt(std::size_t groupIndex, int address,
                                                      int bit) const
{
    if (groupIndex >= m_groups.size())
        return std::nullopt;
    std::optional<std::size_t> first;
    const auto [begin, end] = m_indexes[groupIndex].byAddress.equal_range(address);
    for (auto entry = begin; entry != end; ++entry) {
        const std::size_t position = entry->second;
        const AddressElement& element = m_groups[groupIndex].items[position];
        if (element.bit == bit && (!first || position < *first) &&
            FindElement(groupIndex, element.name) == position)
            first = position;
    }
    return first;
}

std::string AddressList::GetElementNameByAddress(int address, std::size_t groupIndex, int bit) const
{
    const auto position = FindElementAt(groupIndex, address, bit);
    return position ? m_groups[groupIndex].items[*position].name : std::string();
}

bool AddressList::AddressExists(int address, bool word) const
{
    for (std::size_t i = 0; i < m_groups.size(); ++i) {
        const bool wordGroup = m_groups[i].width != ElementWidth::Bit;
        if (wordGroup == word && m_indexes[i].byAddress.contains(address & 0xFFFF))
            return true;
    }
    return false;
}

void AddressList::SetGroup(std::size_t groupIndex, ElementGroup group)
{
    if (groupIndex >= m_groups.size()) {
        m_groups.resize(groupIndex + 1, {.width = ElementWidth::Placeholder});
        m_indexes.resize(groupIndex + 1);
    }
    m_groups[groupIndex] = std::move(group);
    IndexGroup(groupIndex);
    IndexGroupNames();
}

void AddressList::InsertElement(std::size_t groupIndex, std::size_t position,
                                AddressElement element)
{
    auto& items = m_groups.at(groupIndex).items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), std::move(element));
    if (position + 1 == items.size())
        m_indexes[groupIndex].Add(items.back(), position);
    else
        IndexGroup(groupIndex);
}

void AddressList::GroupIndex::Add(const AddressElement& element, std::size_t position)
{
    byName.try_emplace(element.name, position);
    byAddress.emplace(element.address, position);
}

void AddressList::IndexGroup(std::size_t groupIndex)
{
    const auto& items = m_groups[groupIndex].items;
    GroupIndex index;
    index.byName.reserve(items.size());
    index.byAddress.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        index.Add(items[i], i);
    m_indexes[groupIndex] = std::move(index);
}

void AddressList::IndexGroupNames()
{
    m_groupsByName.clear();
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        m_groupsByName.try_emplace(m_groups[i].name, i);
}

} // namespace pelmo
