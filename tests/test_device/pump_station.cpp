/*
 * Moves a small model of a tank forward by one step at a time and publishes it as coils and
 * registers. Step first lets ControlPump decide about the pump, then reads the commands back from
 * the server, so a client's writes take effect at the next step.
 */
#include "test_device/pump_station.h"

#include <algorithm>
#include <cmath>

namespace pelmo::test {
namespace {

// Coils
constexpr int kPumpOn = 0;
constexpr int kAutomatic = 1;
constexpr int kDrainOpen = 2;
constexpr int kHighLevelAlarm = 16;
constexpr int kLowLevelAlarm = 17;

// Registers
constexpr int kLevel = 0;
constexpr int kFlow = 1;
constexpr int kState = 2; // 0 stopped, 1 filling, 2 draining
constexpr int kStartLevel = 3;
constexpr int kStopLevel = 4;
constexpr int kSpeedPercent = 5;
constexpr int kLitresPumped = 10; // and 11, the high word

constexpr double kFullLevel = 1000;
constexpr double kFlowPerPercent = 6;
constexpr double kDrainFlow = 1200;

} // namespace

PumpStation::PumpStation(ModbusServer& plc) : m_plc(plc)
{
    plc.SetCoil(kPumpOn, true);
    plc.SetCoil(kAutomatic, true);
    plc.SetRegister(kStartLevel, 300);
    plc.SetRegister(kStopLevel, 800);
    plc.SetRegister(kSpeedPercent, 80);
}

void PumpStation::Step()
{
    ControlPump();
    const bool pumping = m_plc.GetCoil(kPumpOn);
    const bool draining = m_plc.GetCoil(kDrainOpen);
    const int speed = pumping ? std::min<int>(m_plc.GetRegister(kSpeedPercent), 100) : 0;
    const double demand = 220 + 90 * std::sin(++m_steps / 15.0) + (draining ? kDrainFlow : 0);

    // The flow closes an eighth of the gap in each step: from 0 towards 480 it first reaches 60.
    m_flow += (speed * kFlowPerPercent - m_flow) / 8;
    m_level = std::clamp(m_level + (m_flow - demand) / 70, 0.0, kFullLevel);
    // Tenths of a litre a second over a tenth of a second make hundredths.
    m_litresPumped += m_flow / 100;

    // The starting 1204500 is split into 24852 and the high word 18.
    const auto litres = static_cast<std::uint32_t>(m_litresPumped);
    m_plc.SetRegister(kLevel, static_cast<std::uint16_t>(m_level));
    m_plc.SetRegister(kFlow, static_cast<std::uint16_t>(std::lround(m_flow)));
    m_plc.SetRegister(kState, draining ? 2 : pumping);
    m_plc.SetRegister(kLitresPumped, litres & 0xFFFF);
    m_plc.SetRegister(kLitresPumped + 1, litres >> 16);
    m_plc.SetCoil(kHighLevelAlarm, m_level > 0.95 * kFullLevel);
    m_plc.SetCoil(kLowLevelAlarm, m_level < 0.1 * kFullLevel);
}

void PumpStation::ControlPump()
{
    if (!m_plc.GetCoil(kAutomatic))
        return;
    // Between the two levels the coil stays as it is, which keeps the pump from switching at each
    // small change.
    if (m_level > m_plc.GetRegister(kStopLevel))
        m_plc.SetCoil(kPumpOn, false);
    else if (m_level < m_plc.GetRegister(kStartLevel))
        m_plc.SetCoil(kPumpOn, true);
}

} // namespace pelmo::test
