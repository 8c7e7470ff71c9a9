#pragma once

#include "core/device/address_list.h"

#include <functional>

namespace pelmo {

/// The numbers that follow the name of each element of a batch.
struct BatchNumbering
{
    static constexpr int kMaxAmount = 10000;
    static constexpr int kUsualMaxInterval = 8;

    int base = 10;
    std::string startText; ///< in that base
    int amount = 1;
    int addressInterval = 1;

    /// Whether the last number is at most 65535.
    bool Fits() const;
    /// Rewrites the start number in another base.
    void SetBase(int newBase);
};

/// One new element, or a numbered run of them.
struct ElementBatch
{
    static constexpr std::size_t kMaxNameBytes = 10;

    std::string groupName;
    std::string name;
    std::string addressText;
    std::size_t position = 0; ///< how many of the group's elements come before the new ones
    std::optional<BatchNumbering> numbering;
};

/// The elements of the batch, as far as their addresses reach. Throws an Error for a batch that is
/// incomplete or whose address does not suit the group.
std::vector<AddressElement> BuildElements(const ElementGroup& group, const ElementBatch& batch);

/// Asked with a name that the group already holds: should it get the new address?
using ReplaceQuestion = std::function<bool(const std::string& name)>;

/// Inserts the elements of the batch. An element that exists keeps its place. Throws like
/// BuildElements.
void AddElements(ElementGroup& group, const ElementBatch& batch, const ReplaceQuestion& replace);

} // namespace pelmo
