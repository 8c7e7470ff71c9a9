/*
 * Picks default bindings from an address list and tells whether a value has room for a second
 * register. FirstBinding takes the first named group of a width and leaves the choice of element
 * to BindingToGroup, so a binding always carries the requested width even if its names stay empty.
 */
#include "core/model/edit/binding.h"

#include <algorithm>

namespace pelmo {

std::vector<std::string> GroupNamesOfWidth(const AddressList& list, ElementWidth width)
{
    std::vector<std::string> names;
    for (const ElementGroup& group : list.Groups()) {
        if (group.width == width && !group.name.empty())
            names.push_back(group.name);
    }
    return names;
}

DeviceBinding FirstBinding(const AddressList& list, ElementWidth width)
{
    const auto names = GroupNamesOfWidth(list, width);
    return BindingToGroup(list, width, names.empty() ? std::string() : names.front());
}

DeviceBinding BindingToGroup(const AddressList& list, ElementWidth width,
                             const std::string& groupName)
{
    const ElementGroup* group = list.GetGroup(groupName);
    if (!group || group->items.empty())
        return {width, groupName};
    return {width, groupName, group->items.front().name};
}

bool FitsRegisterCount(const AddressList& list, const DeviceBinding& binding, int registerCount)
{
    if (registerCount != 2)
        return true;
    const auto first = list.Resolve(binding);
    const auto isNext = [&](const AddressElement& element) {
        // A value at address 100 needs 101, which may stand anywhere in the group's list.
        return element.address == std::int64_t{first->address} + 1;
    };
    // The test of `first` has to come first, because isNext dereferences it.
    return first && std::ranges::any_of(list.Groups()[first->groupIndex].items, isNext);
}

int GetMaxRegisterCount(const AddressList& list, const DeviceBinding& binding)
{
    // Bits stop at the width test and get 1 without a lookup.
    return binding.width == ElementWidth::Word && FitsRegisterCount(list, binding, 2) ? 2 : 1;
}

bool IsModelSpecificGroup(const Device& device, const std::string& groupName)
{
    return device.m_protocolDll.Text() == "Tarnel-232.dll" &&
           (groupName == "N" || groupName == "S");
}

} // namespace pelmo
