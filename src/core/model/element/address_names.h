#pragma once

#include "core/model/element/stored_address.h"

namespace pelmo {

/// Who refers to an address. Each kind of record makes up names in a slightly different way.
enum class NameStyle {
    Light,
    FunctionKey,
    Register,
    DynamicText,
    Chart,
    Alarm,
    ChiefButton,
    TableWord, ///< the alternation register and the copy registers
};

/// Turns the addresses of a project file back into names. Those that the device's list lacks are
/// made up and added to it. The names always lead back to the very address that was stored.
class AddressNames
{
public:
    /// `rebuild` says that the device has no list, so that every name is made up.
    AddressNames(AddressList& list, bool rebuild, int dwordInterval);

    DeviceBinding Bind(const StoredAddress& stored, ElementWidth width, NameStyle style);
    /// For an address that the project does not use: makes up no name.
    std::optional<DeviceBinding> Find(const StoredAddress& stored, ElementWidth width) const;
    /// The consecutive bits of an alarm section's `count` alarms. Those that are made up keep the
    /// rows together. The editor's empty row below them is named as well, but not returned.
    std::vector<DeviceBinding> BindRun(StoredAddress start, int count);

    bool IsRebuilding() const { return m_rebuildAddressNames; }
    bool IsListRebuilt() const { return m_addressListRebuilt; }

private:
    bool CanBeNamed(std::size_t groupIndex) const;
    bool IsPlaceholder(std::size_t groupIndex) const;
    ElementGroup MadeUpGroup(const StoredAddress& stored, ElementWidth width,
                             NameStyle style) const;
    void NameGroup(const StoredAddress& stored, ElementWidth width, NameStyle style);
    DeviceBinding MakeUp(const StoredAddress& stored, ElementWidth width, NameStyle style,
                         std::optional<std::size_t> position = {});

    AddressList& m_list;
    bool m_rebuildAddressNames;
    bool m_addressListRebuilt;
    int m_dwordInterval;
};

} // namespace pelmo
