/*
 * Resolves names from the project's tables to device addresses, for the alarm sections and for the
 * register that reports the current screen. What the list doesn't hold is left out rather than
 * reported as an error.
 */
#include "core/model/tables.h"

namespace pelmo {

std::vector<AlarmTextBlock> BuildAlarmBlocks(const std::vector<AlarmSection>& sections,
                                             const AddressList& list)
{
    std::vector<AlarmTextBlock> blocks;
    for (const AlarmSection& section : sections) {
        const auto start = list.Resolve(section.GetStart());
        if (!start)
            continue;
        // The bit counts only where the access code has bit numbers, and is 0 otherwise. Texts
        // keep the order of the rows, which matches the consecutive bits.
        AlarmTextBlock& block = blocks.emplace_back(AlarmTextBlock{
            .startAddress = start->address,
            .bit = HasBitNumbers(start->accessCode) ? start->bit : 0,
            .stationId = section.stationId,
            .port = section.port,
            .accessCode = start->accessCode,
            .groupIndex = start->groupIndex,
        });
        for (const AlarmTextPair& row : section.rows)
            block.texts.push_back(row.alarmText);
    }
    return blocks;
}

std::optional<DeviceAddress> PanelSystemSettings::FindReportRegister(const AddressList& list) const
{
    auto address = list.Resolve(m_altRegister);
    if (!address)
        return std::nullopt;
    const auto& items = list.Groups()[address->groupIndex].items;
    // The last element of a group has no follower: with 10 items, index 9 becomes 10 and there is
    // no result.
    if (++address->elementIndex == items.size())
        return std::nullopt;
    address->address = items[address->elementIndex].address;
    return address->FitsFrame() ? address : std::nullopt;
}

} // namespace pelmo
