/*
 * Turns a batch into elements and merges them into a group. AddElements calls BuildElements, which
 * checks the batch and parses its start address before BuildRun numbers the run, so a batch that
 * is refused throws before the group changes.
 */
#include "core/device/element_batch.h"

#include "core/device/address_text.h"
#include "core/support/error.h"
#include "core/support/messages.h"
#include "core/support/number_text.h"

#include <algorithm>

namespace pelmo {

namespace {

constexpr std::int64_t kNumberCount = 65536;

std::vector<AddressElement> BuildRun(const ElementGroup& group, const AddressElement& first,
                                     const BatchNumbering& numbering)
{
    const std::uint32_t startNumber = DigitsToInt(numbering.startText, numbering.base).value_or(0);
    const int perAddress = group.HoldsRegisterBits() ? kBitsPerRegister : 1;
    std::vector<AddressElement> elements;
    for (int i = 0; i < numbering.amount; ++i) {
        // With 16 bits per register and an interval of 1, a run from bit 14 of address 10 goes on
        // to bit 15 and then to bit 0 of address 11.
        const int offset = first.bit + i;
        const int address = first.address + offset / perAddress * numbering.addressInterval;
        // The run ends at the last address, so it can be shorter than the amount.
        if (address > kMaxAddress)
            break;
        const std::uint32_t number = startNumber + static_cast<std::uint32_t>(i);
        elements.push_back(
            {first.name + IntToDigits(number, numbering.base), address, offset % perAddress});
    }
    return elements;
}

} // namespace

bool BatchNumbering::Fits() const
{
    const auto start = DigitsToInt(startText, base);
    // Start 65530 with amount 6 ends at 65535 and fits; amount 7 does not. The 64-bit sum cannot
    // wrap.
    return start && *start + std::int64_t{std::max(amount, 1)} <= kNumberCount;
}

void BatchNumbering::SetBase(int newBase)
{
    // The text must be read in the old base before `base` changes: "10" in base 16 becomes "16" in
    // base 10. Unreadable digits become 0.
    if (!startText.empty())
        startText = IntToDigits(DigitsToInt(startText, base).value_or(0), newBase);
    base = newBase;
}

std::vector<AddressElement> BuildElements(const ElementGroup& group, const ElementBatch& batch)
{
    const std::string_view name = Trimmed(batch.name);
    if (name.empty() || batch.groupName.empty())
        throw Error(msg::kElementNameEmpty);
    if (batch.numbering && batch.numbering->startText.empty())
        throw Error(msg::kStartNumberEmpty);
    if (batch.numbering && !batch.numbering->Fits())
        throw Error(msg::kBatchTooLong);

    AddressElement first = ParseStartAddress(group, batch.addressText);
    first.name = name;
    return batch.numbering ? BuildRun(group, first, *batch.numbering) : std::vector{first};
}

void AddElements(ElementGroup& group, const ElementBatch& batch, const ReplaceQuestion& replace)
{
    std::vector<AddressElement> elements = BuildElements(group, batch);
    const AddressList existing({group});
    std::vector<AddressElement> added;
    for (AddressElement& element : elements) {
        // Indexes found in the copy hold for the group too, because the loop only overwrites items
        // and the insertion waits until after it.
        const auto index = existing.FindElement(0, element.name);
        if (!index)
            added.push_back(std::move(element));
        else if (replace(element.name))
            group.items[*index] = std::move(element);
    }
    const auto position = static_cast<std::ptrdiff_t>(std::min(batch.position, group.items.size()));
    group.items.insert(group.items.begin() + position, added.begin(), added.end());
}

} // namespace pelmo
