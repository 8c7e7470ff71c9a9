#include "core/link/serial_link.h"

#include <algorithm>

namespace pelmo {
namespace {

using namespace std::chrono_literals;

/// Above 19200 baud the gap between frames shrinks no further.
constexpr auto kShortestFrameGap = 1750us;
/// Nothing tells when the stations have carried out a broadcast.
constexpr auto kBroadcastTurnaround = 100ms;
/// How often a long wait looks for a stop.
constexpr auto kStopCheckInterval = 20ms;
/// How many replies' time a station gets to send all that it owes.
constexpr int kCatchUpPatience = 4;

} // namespace

CSerialLink::CSerialLink(std::unique_ptr<SerialPort> port, std::chrono::milliseconds overtime,
                         std::stop_token stop)
    : m_port(std::move(port)),
      m_overtime(overtime),
      m_stop(std::move(stop))
{
}

bool CSerialLink::InitComm(const SerialParameters& parameters)
{
    m_parameters = parameters;
    if (parameters.baud == 0 || !m_port->Open(parameters))
        return false;
    m_busyUntil = m_port->Now();
    return true;
}

Reply CSerialLink::CommandSend(const LinkCommand& command)
{
    // A write is never repeated, and need not be: its reply repeats its address.
    if (!command.isRead || !m_stationsBehind.contains(command.stationId))
        return Exchange(command);

    const Reply first = Exchange(command);
    if (first.frame.empty())
        return {first.status};
    return CatchUp(command) ? Exchange(command) : Reply{};
}

Reply CSerialLink::Exchange(const LinkCommand& command)
{
    if (!m_port->IsOpen() && !InitComm(m_parameters))
        return {};
    // On a line that never rests the command still goes out: it may be the release of a held key.
    AwaitSilence(FrameGap(), m_overtime);

    m_port->Write(command.frame);
    const TimePoint start = m_port->Now();
    m_busyUntil = start + WireTime(command.frame.size());
    if (command.replyLength > 0)
        return Receive(command, start + TimeAllowed(command));

    const bool sent = m_port->IsOpen();
    AwaitSilence(kBroadcastTurnaround, m_overtime);
    return {sent ? ExchangeStatus::Ok : ExchangeStatus::Timeout};
}

Reply CSerialLink::Receive(const LinkCommand& command, TimePoint deadline)
{
    const ByteView echo = ByteView(command.frame).substr(0, command.echoLength);
    Bytes input;
    bool clean = true; // no byte was skipped
    do {
        input += Listen(deadline);
        // Noise or another exchange's reply may come before the right one.
        for (; input.size() >= command.replyLength; input.erase(0, 1), clean = false) {
            const ByteView frame = ByteView(input).substr(0, command.replyLength);
            if (!frame.starts_with(echo))
                continue;
            const bool intact = IsIntact(frame, command.format);
            if (intact || clean)
                return {intact && clean ? ExchangeStatus::Ok : ExchangeStatus::BadCheck,
                        Bytes(frame)};
        }
    } while (m_port->IsOpen() && m_port->Now() < deadline);

    // A short, intact frame that nobody else can have sent is the device's refusal.
    const bool refused = clean && m_stationsBehind.empty() && IsIntact(input, command.format);
    if (!refused)
        m_stationsBehind.insert(command.stationId);
    return {clean ? ExchangeStatus::Timeout : ExchangeStatus::BadCheck};
}

bool CSerialLink::CatchUp(const LinkCommand& command)
{
    // A station that is still too slow cannot follow one reply with the next in time.
    if (m_stop.stop_requested() || Exchange(command).frame.empty())
        return false;
    const Duration allowed = TimeAllowed(command);
    if (!AwaitSilence(allowed + allowed / 4, kCatchUpPatience * allowed, m_stop))
        return false;
    m_stationsBehind.erase(command.stationId);
    return true;
}

bool CSerialLink::AwaitSilence(Duration silence, Duration patience, const std::stop_token& stop)
{
    const TimePoint lastChance = m_port->Now() + patience;
    while (m_port->IsOpen() && !stop.stop_requested()) {
        const TimePoint end = m_busyUntil + silence;
        if (Listen(std::min(end, m_port->Now() + kStopCheckInterval)).empty()) {
            if (m_port->Now() >= end)
                return true;
        } else if (m_busyUntil > lastChance) {
            break;
        }
    }
    return false;
}

Bytes CSerialLink::Listen(TimePoint deadline)
{
    Bytes bytes = m_port->Read(deadline);
    if (!bytes.empty())
        m_busyUntil = m_port->Now();
    return bytes;
}

CSerialLink::Duration CSerialLink::WireTime(std::size_t byteCount) const
{
    const int parityBits = m_parameters.parity == Parity::None ? 0 : 1;
    const int bitsPerByte = 1 + m_parameters.dataBits + parityBits + m_parameters.stopBits;
    return Duration(1s) * bitsPerByte * static_cast<int>(byteCount) / m_parameters.baud;
}

CSerialLink::Duration CSerialLink::FrameGap() const
{
    return std::max<Duration>(WireTime(7) / 2, kShortestFrameGap); // 3.5 characters
}

CSerialLink::Duration CSerialLink::TimeAllowed(const LinkCommand& command) const
{
    return m_overtime + WireTime(command.frame.size() + command.replyLength);
}

} // namespace pelmo
