#include "platform/pc_serial_port.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <thread>

namespace pelmo {
namespace {

using namespace std::chrono_literals;

constexpr int kWriteTimeoutMs = 1000;

/// Sorts "ttyS2" before "ttyS10".
std::pair<QString, int> NaturalOrder(const QSerialPortInfo& port)
{
    const QString name = port.portName();
    qsizetype stem = name.size();
    while (stem > 0 && name[stem - 1].isDigit())
        --stem;
    return {name.first(stem), name.sliced(stem).toInt()};
}

std::optional<QSerialPort::Parity> ToQt(Parity parity)
{
    switch (parity) {
    case Parity::None:
        return QSerialPort::NoParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    }
    return std::nullopt;
}

} // namespace

QString FindPort(const QDir& programFolder, int number)
{
    QString name = QString("COM%1").arg(number);
    if (QSysInfo::kernelType() == "winnt")
        return name;
    // A link that leads nowhere still names the port: another port may lead to another machine.
    const QFileInfo link(programFolder, name);
    if (link.isSymLink() || link.exists())
        return link.absoluteFilePath();

    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::ranges::sort(ports, {}, NaturalOrder);
    return number >= 1 && number <= ports.size() ? ports[number - 1].systemLocation() : QString();
}

bool PcSerialPort::Open(const SerialParameters& parameters)
{
    const auto parity = ToQt(parameters.parity);
    if (m_location.isEmpty() || !parity || parameters.dataBits < 5 || parameters.dataBits > 8 ||
        parameters.stopBits < 1 || parameters.stopBits > 2)
        return false;

    const QString device =
        QDir::isAbsolutePath(m_location) ? QFileInfo(m_location).canonicalFilePath() : m_location;
    m_port.setPortName(device);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setStopBits(parameters.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    if (device.isEmpty() || !m_port.setBaudRate(static_cast<qint32>(parameters.baud)) ||
        !m_port.open(QIODevice::ReadWrite))
        return false;

    // These two come last, because a pseudo-terminal refuses them and carries the bytes all the
    // same.
    const bool framed = m_port.setParity(*parity) &&
                        m_port.setDataBits(static_cast<QSerialPort::DataBits>(parameters.dataBits));
    if (!framed && !device.startsWith("/dev/pts/"))
        m_port.close();
    if (IsOpen() && m_onOpened)
        m_onOpened(device);
    return IsOpen();
}

void PcSerialPort::Write(ByteView bytes)
{
    if (!IsOpen())
        return;
    m_port.write(bytes.data(), std::ssize(bytes));
    do {
        // Closing also drops the rest, which must not leave in front of a later command.
        if (!m_port.waitForBytesWritten(kWriteTimeoutMs))
            return m_port.close();
    } while (m_port.bytesToWrite() > 0);
}

Bytes PcSerialPort::Read(Clock::time_point deadline)
{
    // Qt waits in whole milliseconds, but the gap between two frames is less than two.
    const auto timeout = std::chrono::floor<std::chrono::milliseconds>(deadline - Now());
    if (!AwaitInput(std::max(timeout, 0ms)) && IsOpen()) {
        std::this_thread::sleep_until(std::min(deadline, Now() + 1ms));
        AwaitInput(0ms);
    }
    return IsOpen() ? m_port.readAll().toStdString() : Bytes();
}

bool PcSerialPort::AwaitInput(std::chrono::milliseconds timeout)
{
    if (!IsOpen())
        return false;
    m_port.clearError();
    if (m_port.bytesAvailable() > 0 || m_port.waitForReadyRead(static_cast<int>(timeout.count())))
        return true;
    if (m_port.error() != QSerialPort::NoError && m_port.error() != QSerialPort::TimeoutError)
        m_port.close();
    return false;
}

} // namespace pelmo
