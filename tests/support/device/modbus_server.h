#pragma once

#include "support/core/device_request.h"
#include "support/device/modbus_station.h"

#include <map>
#include <mutex>
#include <thread>

namespace pelmo::test {

enum class LineFault {
    None,
    Silence,    ///< the station hears nothing
    BadCheck,   ///< the bits of the reply's last byte before the CRC are flipped
    Exception,  ///< every request is refused
    Late,       ///< each reply takes kLateReplyDelay, during which no station listens
    InPieces,   ///< the reply pauses after every third byte
    StrayBytes, ///< noise comes before and after the reply
};

/// Modbus RTU stations on a pseudo-terminal, served by a thread of their own. Every coil and
/// register starts as 0. Any thread may read and set them.
class ModbusServer
{
public:
    /// Half as long again as a new project's overtime.
    static constexpr std::chrono::milliseconds kLateReplyDelay{450};

    /// Makes `link`, such as "<program folder>/COM1", lead to the line.
    explicit ModbusServer(std::filesystem::path link, const std::vector<int>& stationIds = {1});

    void SetCoil(int address, bool on, int stationId = 1);
    void SetRegister(int address, std::uint16_t value, int stationId = 1);
    bool GetCoil(int address, int stationId = 1);
    std::uint16_t GetRegister(int address, int stationId = 1);

    /// The writes that were carried out since the last call.
    std::vector<DeviceRequest> TakeWrites();

    void SetFault(LineFault fault, int stationId = 1);
    /// Makes each exchange last as long as on a line of this speed with ten bits to the byte.
    void SetBaudRate(int baud);

    /// The port vanishes, its link leads nowhere, and it comes back as a new one.
    void Unplug();
    void PlugIn();

private:
    using Clock = std::chrono::steady_clock;

    void Run(const std::stop_token& stop);
    void Answer(const std::string& request);
    /// The reply as it goes on the line; empty when there is none.
    std::string Serve(const std::string& request, LineFault fault);

    std::filesystem::path m_link;
    std::mutex m_mutex; ///< guards the members up to the line
    std::map<int, ModbusStation> m_stations;
    std::map<int, LineFault> m_faults;
    std::vector<DeviceRequest> m_writes;
    std::chrono::nanoseconds m_byteTime{};
    std::optional<PseudoTerminal> m_line;
    std::jthread m_thread;
};

} // namespace pelmo::test
