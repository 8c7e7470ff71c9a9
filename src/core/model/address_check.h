#pragma once

#include "core/model/project.h"
#include "core/support/error.h"

namespace pelmo {

/// A device value that a screen shows, and its place in the panel's RAM.
struct RamAddressRecord
{
    int address = 0;
    int bit = 0; ///< of a bit inside a register
    int stationId = 1;
    int registerCount = 0; ///< of a word record: 1 or 2
    /// A bit's RAM word; for a coil the words begun so far; 0x20 or 0x30 for one or two registers.
    int ramCode = 0;
    /// A bit's slot x 16 + its number; a coil's slot x 16; a register's RAM word.
    int ramPosition = 0;
    std::size_t screenIndex = 0;
    std::size_t elementIndex = 0;
    std::size_t groupIndex = 0;
};

/// Each list is ordered by address, then by bit.
struct ScreenAddresses
{
    std::vector<RamAddressRecord> bits; ///< inside registers
    std::vector<RamAddressRecord> coils;
    std::vector<RamAddressRecord> words;
};

/// Why a screen cannot run, and the element to show for it, if one is to blame.
class AddressError : public Error
{
public:
    AddressError(std::string_view message, std::size_t screen, std::optional<std::size_t> element)
        : Error(message),
          screenIndex(screen),
          elementIndex(element)
    {
    }

    std::size_t screenIndex;
    std::optional<std::size_t> elementIndex;
};

/// Resolves what a screen shows. Throws an AddressError when an address is missing or beyond 16
/// bits, or when the panel's RAM is too small.
ScreenAddresses CheckScreenAddresses(const Project& project, std::size_t screenIndex);

} // namespace pelmo
