#pragma once

#include "core/link/device_link.h"
#include "core/link/frame.h"
#include "core/link/serial_port.h"

#include <set>

namespace pelmo {

/// A frame to send, and what its reply looks like.
struct LinkCommand
{
    int stationId = 1;
    bool isRead = false; ///< may be sent more than once
    FrameFormat format = FrameFormat::Binary;
    Bytes frame;
    std::size_t replyLength = 0; ///< 0 for a broadcast
    std::size_t echoLength = 0;  ///< the reply begins with this much of the frame
};

struct Reply
{
    ExchangeStatus status = ExchangeStatus::Timeout;
    Bytes frame; ///< of the expected length; empty when nothing can be taken for the answer
};

/// The master's end of the line: it keeps the silences, and pairs each command with its reply.
///
/// A read's reply does not name its address, so one that comes too late looks like the answer to
/// the next read. A station that has missed a reply is therefore not believed again until it has
/// answered twice in a row and then had the time to send whatever else it still owed.
class CSerialLink
{
public:
    /// Once a stop is requested, no command waits longer than for one reply.
    CSerialLink(std::unique_ptr<SerialPort> port, std::chrono::milliseconds overtime,
                std::stop_token stop);

    /// Opens the port, which stays open as long as the link lives. Should it vanish, each command
    /// tries to open it again.
    bool InitComm(const SerialParameters& parameters);

    Reply CommandSend(const LinkCommand& command);

private:
    using Duration = SerialPort::Clock::duration;
    using TimePoint = SerialPort::Clock::time_point;

    Reply Exchange(const LinkCommand& command);
    Reply Receive(const LinkCommand& command, TimePoint deadline);
    /// Drops the station's late replies. False when it is still slow or the line never rests.
    bool CatchUp(const LinkCommand& command);
    /// Drops what arrives until the line has been silent for that long, or gives up.
    bool AwaitSilence(Duration silence, Duration patience, const std::stop_token& stop = {});
    /// Reads from the port, and notes that the line was busy.
    Bytes Listen(TimePoint deadline);

    Duration WireTime(std::size_t byteCount) const;
    Duration FrameGap() const;
    /// How long after its start a command's reply may end.
    Duration TimeAllowed(const LinkCommand& command) const;

    std::unique_ptr<SerialPort> m_port;
    Duration m_overtime;
    std::stop_token m_stop;
    SerialParameters m_parameters;
    TimePoint m_busyUntil;
    std::set<int> m_stationsBehind; ///< those that may still answer an earlier command
};

} // namespace pelmo
