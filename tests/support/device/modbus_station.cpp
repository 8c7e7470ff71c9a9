/*
 * Lets libmodbus serve one station without a serial port. Serve writes the request into one end of
 * a socket pair, libmodbus reads it from the other end and answers there, and the reply is picked
 * up again. All of this runs on the calling thread, so the order of the steps matters.
 */
#include "support/device/modbus_station.h"

#include <sys/socket.h>

namespace pelmo::test {
namespace {

// One entry for every 16-bit address, so no address is out of range.
constexpr int kAddressCount = 0x10000;

std::array<int, 2> MakeSocketPair()
{
    // If the call fails the -1 values stay, and the Descriptor members throw on them.
    std::array sockets{-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data());
    return sockets;
}

} // namespace

ModbusStation::ModbusStation(int stationId) : ModbusStation(stationId, MakeSocketPair()) {}

ModbusStation::ModbusStation(int stationId, std::array<int, 2> sockets)
    : m_stationId(stationId),
      m_serverEnd(sockets[0]),
      m_lineEnd(sockets[1]),
      m_context(modbus_new_rtu("never opened", 19200, 'N', 8, 1), modbus_free),
      m_memory(modbus_mapping_new(kAddressCount, 0, kAddressCount, 0), modbus_mapping_free)
{
    modbus_set_slave(m_context.get(), stationId);
    // With a socket set, the context works without being connected, and its port name goes unused.
    modbus_set_socket(m_context.get(), m_serverEnd.Get());
}

std::span<std::uint8_t> ModbusStation::Coils()
{
    return {m_memory->tab_bits, kAddressCount};
}

std::span<std::uint16_t> ModbusStation::Registers()
{
    return {m_memory->tab_registers, kAddressCount};
}

std::optional<std::string> ModbusStation::Serve(std::string_view request, bool refuse)
{
    const int addressee = static_cast<std::uint8_t>(request.front());
    if (addressee != m_stationId && addressee != MODBUS_BROADCAST_ADDRESS)
        return std::nullopt;

    // Must come before modbus_receive, which would otherwise wait for a request that this same
    // thread has yet to send.
    m_lineEnd.Write(request);
    std::array<std::uint8_t, MODBUS_RTU_MAX_ADU_LENGTH> received{};
    const int length = modbus_receive(m_context.get(), received.data());
    m_serverEnd.Read(); // what libmodbus left of a malformed request
    if (length <= 0)
        return std::nullopt;

    if (refuse)
        modbus_reply_exception(m_context.get(), received.data(),
                               MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    else
        modbus_reply(m_context.get(), received.data(), length, m_memory.get());
    // The reply is already in the socket, so no timeout is needed. After a broadcast there is
    // nothing to read, which gives an empty string.
    return m_lineEnd.Read();
}

} // namespace pelmo::test
