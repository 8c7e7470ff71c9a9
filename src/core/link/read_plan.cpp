/*
 * Packs the addresses of a screen into few read commands and hands the replies back record by
 * record. BuildReadCommands has the Planner sort the records and extend its last command while the
 * reply fits and the gap may be read. RunReadCommand sends such a command and cuts its values
 * apart again, using the start address and the records that the planner stored. The results follow
 * the command's sorted records, not the order in the ScreenAddresses.
 */
#include "core/link/read_plan.h"

#include <algorithm>

namespace pelmo {
namespace {

/// The first address after those that the record occupies.
int EndOf(const RamAddressRecord& record)
{
    // A bit has a register count of 0 but still occupies one address.
    return record.address + std::max(record.registerCount, 1);
}

/// Coils and registers are numbered apart, though bit groups hold addresses of both.
bool IsReadable(const AddressList& list, ReadKind kind, int address)
{
    if (kind == ReadKind::Registers && list.AddressExists(address, true))
        return true;
    for (std::size_t index = 0; index < list.Groups().size(); ++index) {
        const ElementGroup& group = list.Groups()[index];
        if (group.width == ElementWidth::Bit &&
            group.HoldsRegisterBits() == (kind == ReadKind::Registers) &&
            list.FindElementAt(index, address, 0))
            return true;
    }
    return false;
}

class Planner
{
public:
    Planner(const Device& device, const DeviceLink& link) : m_device(device), m_link(link) {}

    /// In the order of their addresses, filling each command before the next gives the fewest.
    void Add(ReadKind kind, std::vector<RamAddressRecord> records)
    {
        // At one address the wider record comes first, so a pair at 10 already covers a word or
        // bit there.
        std::ranges::stable_sort(records, {}, [](const RamAddressRecord& record) {
            return std::tuple(record.stationId, record.address, -record.registerCount);
        });
        for (const RamAddressRecord& record : records) {
            if (m_commands.empty() || !CanServe(m_commands.back(), kind, record))
                m_commands.push_back({kind, record.stationId, record.address});
            ReadCommand& command = m_commands.back();
            // A new command has a count of 0. One from 100 that takes in a pair at 102 grows to 4,
            // and a record inside it cannot shrink it.
            command.count = std::max(command.count, EndOf(record) - command.startAddress);
            command.records.push_back(record);
        }
    }

    std::vector<ReadCommand> Finish() { return std::move(m_commands); }

private:
    bool CanServe(const ReadCommand& command, ReadKind kind, const RamAddressRecord& record) const
    {
        if (command.kind != kind || command.stationId != record.stationId)
            return false;
        const int end = command.startAddress + command.count;
        if (EndOf(record) <= end)
            return true;
        // No length means that there is no read of that size, so the record starts a new command.
        const auto length = m_link.GetReplyLength(kind, EndOf(record) - command.startAddress);
        if (!length || *length > m_device.m_commBufferLength)
            return false;
        // With a command that ends before 12 and a record at 15, addresses 12 to 14 must be
        // readable.
        for (int address = end; address < record.address; ++address) {
            if (!IsReadable(m_device.m_addressGroups, kind, address))
                return false;
        }
        return true;
    }

    const Device& m_device;
    const DeviceLink& m_link;
    std::vector<ReadCommand> m_commands;
};

std::uint32_t ValueOf(const RamAddressRecord& record, const ReadCommand& command,
                      const std::vector<std::uint32_t>& values, bool highFront)
{
    const std::size_t index = record.address - command.startAddress;
    if (command.kind == ReadKind::Bits || record.registerCount == 1)
        return values[index];
    if (record.registerCount > 1)
        return JoinWords(values[index], values[index + 1], highFront);
    // The remainder is taken first, then the shift, then the mask: a register value of 8 gives 1
    // for bit 3.
    return values[index] >> static_cast<unsigned>(record.bit) % kBitsPerRegister & 1U;
}

} // namespace

std::vector<ReadCommand> BuildReadCommands(const ScreenAddresses& addresses, const Device& device,
                                           const DeviceLink& link)
{
    // Words and register bits are sorted together, so that they can share a command.
    std::vector<RamAddressRecord> inRegisters = addresses.words;
    inRegisters.insert(inRegisters.end(), addresses.bits.begin(), addresses.bits.end());

    Planner planner(device, link);
    planner.Add(ReadKind::Bits, addresses.coils);
    planner.Add(ReadKind::Registers, std::move(inRegisters));
    return planner.Finish();
}

Reading RunReadCommand(DeviceLink& link, const ReadCommand& command, bool highFront)
{
    const Reading raw =
        link.Read(command.kind, command.stationId, command.startAddress, command.count);
    Reading reading{raw.status};
    // A read without values leaves the reading empty; those of a damaged reply are passed on with
    // its status.
    if (!raw.values.empty()) {
        for (const RamAddressRecord& record : command.records)
            reading.values.push_back(ValueOf(record, command, raw.values, highFront));
    }
    return reading;
}

} // namespace pelmo
