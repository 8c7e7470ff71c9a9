/*
 * Plays a device whose coils and registers are held in a map. Links from Opener() forward to the
 * FakeDevice, where each exchange first passes Receive(), which records it and asks the fault for
 * the outcome; only if it arrives are cells read or changed. One recursive mutex guards cells,
 * fault, records and the connection count; it is recursive because Read() and Write() hold it
 * while calling Get() and Set().
 */
#include "support/core/fake_device.h"

#include <utility>

namespace pelmo::test {
namespace {

using Kind = DeviceRequest::Kind;

bool Arrives(ExchangeStatus status)
{
    return status == ExchangeStatus::Ok || status == ExchangeStatus::BadCheck;
}

} // namespace

// Counts itself for as long as it exists, which is what IsOpen() reports, and keeps only a
// reference to the device.
class FakeDevice::Connection : public DeviceLink
{
public:
    explicit Connection(FakeDevice& device) : m_device(device) { Count(1); }
    ~Connection() override { Count(-1); }

    Reading Read(ReadKind kind, int stationId, int address, int count) override
    {
        return m_device.Read(kind, stationId, address, count);
    }

    ExchangeStatus WriteCoil(int stationId, int address, bool on) override
    {
        return m_device.WriteCoil(stationId, address, on);
    }

    ExchangeStatus WriteRegisters(int stationId, int address, std::span<const std::uint16_t> words,
                                  AccessCode accessCode) override
    {
        return m_device.WriteRegisters(stationId, address, words, accessCode);
    }

    std::optional<int> GetReplyLength(ReadKind kind, int count) const override
    {
        return m_device.GetReplyLength(kind, count);
    }

private:
    void Count(int change)
    {
        const std::lock_guard lock(m_device.m_mutex);
        m_device.m_connections += change;
    }

    FakeDevice& m_device;
};

void FakeDevice::SetCoil(int address, bool on, int stationId)
{
    Set({ReadKind::Bits, stationId, address}, on);
}

void FakeDevice::SetRegister(int address, std::uint16_t value, int stationId)
{
    Set({ReadKind::Registers, stationId, address}, value);
}

bool FakeDevice::GetCoil(int address, int stationId) const
{
    return Get({ReadKind::Bits, stationId, address}) != 0;
}

std::uint16_t FakeDevice::GetRegister(int address, int stationId) const
{
    return Get({ReadKind::Registers, stationId, address});
}

void FakeDevice::SetFault(Fault fault)
{
    const std::lock_guard lock(m_mutex);
    m_fault = std::move(fault);
}

void FakeDevice::SetFault(ExchangeStatus status)
{
    // Ok is stored as a function too, with the same effect as no fault.
    SetFault([status](const DeviceRequest&) { return status; });
}

std::vector<DeviceRequest> FakeDevice::TakeRequests()
{
    const std::lock_guard lock(m_mutex);
    // Taken and emptied under one lock, so an exchange on another thread falls into this batch or
    // the next and is not lost between them.
    return std::exchange(m_requests, {});
}

std::vector<DeviceRequest> FakeDevice::TakeWrites()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_writes, {});
}

DeviceLinkOpener FakeDevice::Opener()
{
    return [this](const std::stop_token&) { return std::make_unique<Connection>(*this); };
}

bool FakeDevice::IsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_connections > 0;
}

Reading FakeDevice::Read(ReadKind kind, int stationId, int address, int count)
{
    // Received before locking, since the fault may block. The cells are read afterwards, so a
    // value that the fault sets is already seen.
    Reading reading{Receive({kind == ReadKind::Bits ? Kind::ReadBits : Kind::ReadRegisters,
                             stationId, address, count})};
    const std::lock_guard lock(m_mutex);
    // An outcome that does not arrive leaves the values empty.
    for (int i = 0; Arrives(reading.status) && i < count; ++i)
        reading.values.push_back(Get({kind, stationId, address + i}));
    return reading;
}

ExchangeStatus FakeDevice::WriteCoil(int stationId, int address, bool on)
{
    return Write(ReadKind::Bits, CoilWrite(address, on, stationId));
}

// The access code is neither checked nor recorded.
ExchangeStatus FakeDevice::WriteRegisters(int stationId, int address,
                                          std::span<const std::uint16_t> words, AccessCode)
{
    return Write(ReadKind::Registers,
                 RegisterWrite(address, {words.begin(), words.end()}, stationId));
}

std::optional<int> FakeDevice::GetReplyLength(ReadKind kind, int count) const
{
    // Eight bits share a byte, rounded up: 9 bits take 2 bytes, 9 registers 18. The other 5 are
    // address, function code, byte count and a two-byte CRC. So 125 registers give 250 + 5 = 255,
    // and 126 give no length.
    const int dataBytes = kind == ReadKind::Bits ? (count + 7) / 8 : 2 * count;
    return dataBytes <= 250 ? std::optional(5 + dataBytes) : std::nullopt;
}

void FakeDevice::Set(const Cell& cell, std::uint16_t value)
{
    const std::lock_guard lock(m_mutex);
    m_cells[cell] = value;
}

std::uint16_t FakeDevice::Get(const Cell& cell) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_cells.find(cell);
    // A cell that was not set reads as 0 without being added to the map.
    return found == m_cells.end() ? 0 : found->second;
}

ExchangeStatus FakeDevice::Receive(const DeviceRequest& request)
{
    std::unique_lock lock(m_mutex);
    // Recorded before the outcome is known, so failed tries count too.
    m_requests.push_back(request);
    // Copied so that it can run unlocked: it may block without stopping other threads, or replace
    // m_fault while it runs.
    const Fault fault = m_fault;
    lock.unlock();
    return fault ? fault(request) : ExchangeStatus::Ok;
}

ExchangeStatus FakeDevice::Write(ReadKind kind, const DeviceRequest& request)
{
    const ExchangeStatus status = Receive(request);
    if (Arrives(status)) {
        // Held over all the cells, so that no other thread sees half a write. The request must
        // carry at least count values.
        const std::lock_guard lock(m_mutex);
        for (int i = 0; i < request.count; ++i)
            Set({kind, request.stationId, request.address + i}, request.values[i]);
        m_writes.push_back(request);
    }
    return status;
}

} // namespace pelmo::test
