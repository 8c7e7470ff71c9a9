#pragma once

#include "core/device/address_list.h"
#include "core/support/bytes.h"
#include "core/support/geometry.h"

namespace pelmo {

/// What a panel image says of every element, whatever its class.
struct PanelImageElement
{
    Point position;
    int attributes = 0; ///< each class gives the bits its own meaning
    int stationId = 1;
    ElementWidth width = ElementWidth::Word;
    int address = 0;
    std::size_t groupIndex = 0;
    int bit = 0;

    /// The number format that two of the attribute bits give.
    NumberFormat FormatOf(int decimalBit, int signedBit) const
    {
        if (HasBit(attributes, signedBit))
            return NumberFormat::Signed;
        return HasBit(attributes, decimalBit) ? NumberFormat::Unsigned : NumberFormat::Hex;
    }

    /// No names are made up: an address that the list lacks stays unbound.
    DeviceBinding Bind(const AddressList& list) const
    {
        const std::string name = list.GetElementNameByAddress(address, groupIndex, bit);
        return {width, name.empty() ? name : list.Groups()[groupIndex].name, name};
    }
};

} // namespace pelmo
