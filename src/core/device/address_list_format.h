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

/// The groups of a "Communication.add" text.
struct DecodedAddressList
{
    AddressList groups;
    /// False when the reader had to pass over part of the text: a group without its "LIST:" or
    /// "END:" line, or of a width that no group has, or a piece of an item without its "=" or
    /// its ";". Writing the groups back would lose that part.
    bool whole = true;

    bool operator==(const DecodedAddressList&) const = default;
};

/// Throws an Error when the text is no address list.
DecodedAddressList DecodeAddressList(ByteView text);

/// The device's header keys and groups as a "Communication.add" text. Throws an Error for a name
/// that would not read back.
Bytes EncodeAddressList(const Device& device);

/// Whether the text reads back whole as the device's plug-in, buffer length, word order and groups.
bool DescribesDevice(ByteView text, const Device& device);
/// The same for a text that may also be read only in part, and then still gives those groups.
bool ReadsAsDevice(ByteView text, const Device& device);

} // namespace pelmo
