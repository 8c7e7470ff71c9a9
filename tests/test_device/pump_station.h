#pragma once

#include "support/device/modbus_server.h"

namespace pelmo::test {

/// The plant behind the example project: a pump fills a tank from which a town draws water.
class PumpStation
{
public:
    static constexpr std::chrono::milliseconds kStep{100};

    /// Puts its starting values into station 1.
    explicit PumpStation(ModbusServer& plc);

    void Step();

private:
    void ControlPump();

    ModbusServer& m_plc;
    int m_steps = 0;
    double m_level = 450; ///< tenths of a percent
    double m_flow = 0;    ///< tenths of a litre a second
    double m_litresPumped = 1204500;
};

} // namespace pelmo::test
