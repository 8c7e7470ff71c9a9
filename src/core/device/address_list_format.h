#pragma once

#include "core/device/device.h"

namespace pelmo {

/// Preset files count a group's name in one byte, and a hundred elements share a line of the list.
inline constexpr std::size_t kMaxListNameBytes = 255;

/// Whether the text may be typed as an element's name, which has to read back wherever it stands.
bool IsElementNameText(std::string_view text);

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
