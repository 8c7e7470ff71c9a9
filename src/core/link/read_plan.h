#pragma once

#include "core/link/device_link.h"
#include "core/model/address_check.h"

namespace pelmo {

/// One read of a poll pass, and the shown values that it serves.
struct ReadCommand
{
    ReadKind kind = ReadKind::Registers;
    int stationId = 1;
    int startAddress = 0;
    int count = 0;
    /// A register count of 0 marks a bit: a coil, or a bit inside one of the registers.
    std::vector<RamAddressRecord> records;
};

/// The fewest reads for each station whose replies fit the device's buffer and the link's. A gap is
/// bridged only over addresses of the device's list, because devices refuse unknown ones.
std::vector<ReadCommand> BuildReadCommands(const ScreenAddresses& addresses, const Device& device,
                                           const DeviceLink& link);

/// Exchanges the command. The reading has a value for each of its records, in their order: a bit
/// as 0 or 1, one register, or two registers joined.
Reading RunReadCommand(DeviceLink& link, const ReadCommand& command, bool highFront);

} // namespace pelmo
