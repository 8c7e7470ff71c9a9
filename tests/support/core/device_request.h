/*
 * Describes one read or write as a value that can be compared and printed, so that tests can match
 * what a device received against what CoilWrite() and RegisterWrite() build.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

namespace pelmo::test {

/// One exchange as the device saw it.
struct DeviceRequest
{
    // The order is that of the names in operator<<, which uses the value as an index.
    enum class Kind { ReadBits, ReadRegisters, WriteCoil, WriteRegisters };

    Kind kind = Kind::ReadRegisters;
    int stationId = 1;
    int address = 0;
    int count = 1;
    std::vector<std::uint16_t> values; ///< of a write

    bool IsWrite() const { return kind == Kind::WriteCoil || kind == Kind::WriteRegisters; }

    bool operator==(const DeviceRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DeviceRequest& request)
{
    const char* const names[] = {"read bits", "read registers", "write coil", "write registers"};
    out << names[static_cast<int>(request.kind)] << " of station " << request.stationId << " at "
        << request.address << " x " << request.count;
    // Hex stays set on a stream, so dec is restored after each value; 10 and 255 print as 0xa
    // 0xff.
    for (const std::uint16_t value : request.values)
        out << " 0x" << std::hex << value << std::dec;
    return out;
}

inline DeviceRequest CoilWrite(int address, bool on, int stationId = 1)
{
    return {DeviceRequest::Kind::WriteCoil, stationId, address, 1, {on}};
}

inline DeviceRequest RegisterWrite(int address, std::vector<std::uint16_t> words, int stationId = 1)
{
    // Counted before the words are moved away, and cast because braces refuse a narrowing
    // conversion.
    const int count = static_cast<int>(words.size());
    return {DeviceRequest::Kind::WriteRegisters, stationId, address, count, std::move(words)};
}

} // namespace pelmo::test
