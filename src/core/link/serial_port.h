#pragma once

#include "core/model/tables.h"
#include "core/support/bytes.h"

#include <chrono>

namespace pelmo {

/// One serial port of the machine. It closes by itself when it vanishes, and when it is destroyed.
class SerialPort
{
public:
    using Clock = std::chrono::steady_clock;

    virtual ~SerialPort() = default;

    /// False when the port is missing, is in use or refuses the settings.
    virtual bool Open(const SerialParameters& parameters) = 0;
    virtual bool IsOpen() const = 0;

    /// Hands the bytes to the system, without waiting until they have left the wire.
    virtual void Write(ByteView bytes) = 0;
    /// What has arrived, as soon as there is anything. Empty at the deadline, or at once when the
    /// port is closed.
    virtual Bytes Read(Clock::time_point deadline) = 0;

    /// The clock of the deadlines.
    virtual Clock::time_point Now() const { return Clock::now(); }
};

} // namespace pelmo
