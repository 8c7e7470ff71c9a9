/*
 * Maps one value to one or two registers on top of the virtual Read and WriteRegisters, joining
 * words after a read and splitting them before a write.
 */
#include "core/link/device_link.h"

#include <array>

namespace pelmo {

Reading DeviceLink::ReadValue(const RegisterTarget& target)
{
    Reading reading =
        Read(ReadKind::Registers, target.stationId, target.address, target.wide ? 2 : 1);
    if (reading.values.size() == 2)
        reading.values = {JoinWords(reading.values[0], reading.values[1], target.highFront)};
    return reading;
}

ExchangeStatus DeviceLink::WriteValue(const RegisterTarget& target, std::uint32_t value)
{
    // 0x00012345 becomes 0x2345 and 0x0001, swapped when the high word goes first.
    std::array words{static_cast<std::uint16_t>(value), static_cast<std::uint16_t>(value >> 16)};
    if (target.wide && target.highFront)
        std::swap(words[0], words[1]);
    return WriteRegisters(target.stationId, target.address,
                          std::span(words).first(target.wide ? 2 : 1), target.accessCode);
}

} // namespace pelmo
