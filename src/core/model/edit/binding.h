#pragma once

#include "core/device/device.h"

namespace pelmo {

/// The groups that a binding of this width can name, in list order.
std::vector<std::string> GroupNamesOfWidth(const AddressList& list, ElementWidth width);

/// The first element of the first group of this width. What the list lacks stays empty.
DeviceBinding FirstBinding(const AddressList& list, ElementWidth width);

/// The binding after a group was chosen: its first element, or none if it has no elements.
DeviceBinding BindingToGroup(const AddressList& list, ElementWidth width,
                             const std::string& groupName);

/// The two-register rule: a value in two registers needs the next address in the same group.
bool FitsRegisterCount(const AddressList& list, const DeviceBinding& binding, int registerCount);
/// 2 for a word that has room for a second register, otherwise 1.
int GetMaxRegisterCount(const AddressList& list, const DeviceBinding& binding);

/// Whether only some models of the device have this group, so that choosing it earns a warning.
bool IsModelSpecificGroup(const Device& device, const std::string& groupName);

} // namespace pelmo
