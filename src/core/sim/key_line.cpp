/*
 * Passes the keys' reads and writes to the link through Exchange, which counts failures per
 * station. Writes are wrapped as a Reading without values so that they share this path.
 */
#include "core/sim/key_line.h"

namespace pelmo {

Reading KeyLine::ReadCoil(int stationId, int address)
{
    return Exchange(stationId, [&] { return m_link.Read(ReadKind::Bits, stationId, address, 1); });
}

Reading KeyLine::ReadValue(const RegisterTarget& target)
{
    return Exchange(target.stationId, [&] { return m_link.ReadValue(target); });
}

ExchangeStatus KeyLine::WriteCoil(int stationId, int address, bool on)
{
    const auto write = [&] { return Reading{m_link.WriteCoil(stationId, address, on)}; };
    return Exchange(stationId, write).status;
}

ExchangeStatus KeyLine::WriteValue(const RegisterTarget& target, std::uint32_t value)
{
    const auto write = [&] { return Reading{m_link.WriteValue(target, value)}; };
    return Exchange(target.stationId, write).status;
}

Reading KeyLine::Exchange(int stationId, const std::function<Reading()>& exchange)
{
    // After two failures the link is not touched, and a skipped exchange adds no further failure.
    if (HasGivenUp(stationId))
        return {ExchangeStatus::Timeout};
    Reading reading = exchange();
    // Other statuses do not count against the station. A success in between does not clear an
    // earlier failure.
    if (reading.status == ExchangeStatus::Timeout || reading.status == ExchangeStatus::BadCheck) {
        m_failures.insert(stationId);
        reading.values.clear();
    }
    return reading;
}

} // namespace pelmo
