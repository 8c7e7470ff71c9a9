#pragma once

#include "core/device/device.h"

namespace pelmo {

/// Reads the four header keys of a "Communication.add" text into the device; a key that is absent
/// leaves its value. Throws an Error when no valid plug-in name is given.
void ReadAddressListHeader(ByteView text, Device& device);

/// The groups of a "Communication.add" text. Throws an Error when it is no address list.
AddressList DecodeAddressList(ByteView text);

/// The device's header keys and groups as a "Communication.add" text. Throws an Error for a name
/// that would not read back.
Bytes EncodeAddressList(const Device& device);

/// Whether the text reads back as the device's plug-in, buffer length, word order and groups.
bool DescribesDevice(ByteView text, const Device& device);

} // namespace pelmo
