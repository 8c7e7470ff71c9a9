#pragma once

#include "core/link/serial_port.h"

#include <QDir>
#include <QEventLoop>
#include <QSerialPort>

#include <functional>

namespace pelmo {

/// What "COM<number>" stands for: on Windows that port; elsewhere the link of that name in the
/// program folder or, without one, the system's n-th serial port. Empty when there is none.
QString FindPort(const QDir& programFolder, int number);

/// A serial port of this machine. It belongs to the thread that made it.
class PcSerialPort : public SerialPort
{
public:
    /// Told the system's name of the device at each opening, on the port's thread.
    using OpenedCallback = std::function<void(const QString& device)>;

    /// A link is followed anew at each opening, so the port may come back under another name.
    explicit PcSerialPort(QString location, OpenedCallback onOpened = {})
        : m_location(std::move(location)),
          m_onOpened(std::move(onOpened))
    {
    }

    bool Open(const SerialParameters& parameters) override;
    bool IsOpen() const override { return m_port.isOpen(); }
    void Write(ByteView bytes) override;
    Bytes Read(Clock::time_point deadline) override;

private:
    bool AwaitInput(std::chrono::milliseconds timeout);

    QString m_location;
    OpenedCallback m_onOpened;
    /// Never run: it only gives a plain thread the event dispatcher that a QSerialPort expects.
    QEventLoop m_eventLoop;
    QSerialPort m_port;
};

} // namespace pelmo
