#pragma once

#include "core/device/address_list.h"

namespace pelmo {

inline constexpr int kMaxAddress = 0xFFFF;

/// An element's address as the editor shows it: "400", or "1A.F" for a bit inside a register.
std::string AddressText(const ElementGroup& group, const AddressElement& element);

/// The address and bit of "400" or "1A.F", in an element without a name. A missing part is 0.
std::optional<AddressElement> ParseAddress(std::string_view text);

/// Whether the text may stand in an address cell of the group, complete or not.
bool IsAddressCellText(const ElementGroup& group, std::string_view text);
/// Whether it may stand in the address field of new elements, whose group can still change.
bool IsAddressFieldText(std::string_view text);

/// The address that new elements start at. Throws an Error when its form is not the group's.
AddressElement ParseStartAddress(const ElementGroup& group, std::string_view text);

} // namespace pelmo
