#pragma once

#include "core/link/device_link.h"
#include "support/core/device_request.h"

#include <map>
#include <mutex>

namespace pelmo::test {

/// Stations in memory that answer at once; every coil and register starts as 0. Any thread may use
/// it, directly as a link or through Opener().
class FakeDevice : public DeviceLink
{
public:
    /// Decides an exchange's outcome. Under BadCheck a read still gives its values and a write
    /// still arrives; under Timeout and NotBuilt nothing does. It runs on the exchanging thread
    /// and may block or use the device.
    using Fault = std::function<ExchangeStatus(const DeviceRequest&)>;

    void SetCoil(int address, bool on, int stationId = 1);
    void SetRegister(int address, std::uint16_t value, int stationId = 1);
    bool GetCoil(int address, int stationId = 1) const;
    std::uint16_t GetRegister(int address, int stationId = 1) const;

    void SetFault(Fault fault);
    /// The same outcome for every exchange; Ok mends the line.
    void SetFault(ExchangeStatus status);

    /// Every exchange that was tried since the last call.
    std::vector<DeviceRequest> TakeRequests();
    /// The writes that arrived since the last call.
    std::vector<DeviceRequest> TakeWrites();

    /// Opens links to this device, which must outlive them.
    DeviceLinkOpener Opener();
    bool IsOpen() const;

    Reading Read(ReadKind kind, int stationId, int address, int count) override;
    ExchangeStatus WriteCoil(int stationId, int address, bool on) override;
    ExchangeStatus WriteRegisters(int stationId, int address, std::span<const std::uint16_t> words,
                                  AccessCode accessCode) override;
    /// As in Modbus RTU.
    std::optional<int> GetReplyLength(ReadKind kind, int count) const override;

private:
    class Connection;
    using Cell = std::tuple<ReadKind, int, int>; ///< kind, station and address

    void Set(const Cell& cell, std::uint16_t value);
    std::uint16_t Get(const Cell& cell) const;
    ExchangeStatus Receive(const DeviceRequest& request);
    ExchangeStatus Write(ReadKind kind, const DeviceRequest& request);

    mutable std::recursive_mutex m_mutex;
    std::map<Cell, std::uint16_t> m_cells;
    Fault m_fault;
    std::vector<DeviceRequest> m_requests;
    std::vector<DeviceRequest> m_writes;
    int m_connections = 0;
};

} // namespace pelmo::test
