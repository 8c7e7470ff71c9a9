#pragma once

#include "core/link/device_link.h"

#include <set>

namespace pelmo {

/// The line as the keys use it: a value counts only when its reply was sound.
///
/// Keys pile up while an exchange waits in vain. They must neither wait in turn nor act on a
/// device that comes back much later, so a station that fails twice is left alone until
/// ForgetFailures. One lost frame costs only the key that it belonged to.
class KeyLine
{
public:
    explicit KeyLine(DeviceLink& link) : m_link(link) {}

    bool HasGivenUp(int stationId) const { return m_failures.count(stationId) >= 2; }
    void ForgetFailures() { m_failures.clear(); }

    Reading ReadCoil(int stationId, int address);
    Reading ReadValue(const RegisterTarget& target);
    ExchangeStatus WriteCoil(int stationId, int address, bool on);
    ExchangeStatus WriteValue(const RegisterTarget& target, std::uint32_t value);

private:
    Reading Exchange(int stationId, const std::function<Reading()>& exchange);

    DeviceLink& m_link;
    std::multiset<int> m_failures; ///< by station
};

} // namespace pelmo
