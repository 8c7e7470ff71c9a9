#pragma once

#include "core/device/address_list.h"

namespace pelmo {

inline constexpr std::size_t kMaxGroups = 251;

/// What the engineer says about a group that does not exist yet.
struct GroupOptions
{
    std::string name;
    ElementWidth width = ElementWidth::Bit;
    bool coilCommands = true; ///< for bits: they are coils, and do not lie inside registers
    bool singleWrite = false; ///< for words and the bits inside them
    int dwordInterval = 2;
};

/// A group without elements. Throws an Error unless it may join the groups that exist.
ElementGroup BuildGroup(const std::vector<ElementGroup>& existing, const GroupOptions& options);

} // namespace pelmo
