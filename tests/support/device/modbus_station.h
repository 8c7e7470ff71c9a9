#pragma once

#include "support/device/pseudo_terminal.h"

#include <modbus.h>

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace pelmo::test {

/// One libmodbus server with 65536 coils and holding registers. It talks through a socket pair
/// rather than the line, so that stations can share the line and their replies can be disturbed.
class ModbusStation
{
public:
    explicit ModbusStation(int stationId);

    std::span<std::uint8_t> Coils();
    std::span<std::uint16_t> Registers();

    /// Carries the request out, or refuses it with an exception reply. The reply to a broadcast is
    /// empty, and there is none to a damaged request or to another station's.
    std::optional<std::string> Serve(std::string_view request, bool refuse);

private:
    ModbusStation(int stationId, std::array<int, 2> sockets);

    int m_stationId;
    Descriptor m_serverEnd;
    Descriptor m_lineEnd;
    std::unique_ptr<modbus_t, decltype(&modbus_free)> m_context;
    std::unique_ptr<modbus_mapping_t, decltype(&modbus_mapping_free)> m_memory;
};

} // namespace pelmo::test
