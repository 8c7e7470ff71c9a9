/*
 * Runs a private X server and drives the program on it as a user would. The constructor starts
 * Xvfb, learns its display number and maps its frame buffer, so that Grab can read the screen
 * straight from memory. Windows, keys and mouse go through xdotool, a new process for each call,
 * in the environment from GetEnvironment. Failures throw, except in the lookups, where a missing
 * window is an ordinary answer that AwaitWindow can poll for.
 */
#include "support/system/desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <stdexcept>

namespace pelmo::test {

namespace {

constexpr int kPatienceMs = 60'000;
constexpr QSize kScreenSize{1366, 768};

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

} // namespace

// The condition is tested before the deadline, so it runs at least once even when time is short.
bool Eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(kPatienceMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

void Await(const QString& what, const std::function<bool()>& condition)
{
    Require(Eventually(condition), "waited in vain for " + what);
}

// Compares brightness alone: grays of 100 and 116 are alike, 100 and 117 are not, and different
// hues of equal gray count as the same.
bool LookAlike(QRgb first, QRgb second)
{
    constexpr int kTolerance = 16;
    return std::abs(qGray(first) - qGray(second)) <= kTolerance;
}

Desktop::Desktop()
{
    // The server picks a free display, and prints its number once it is ready. Its keys do not
    // repeat (-r), since a busy machine may be late to release one.
    const QString screen = QString("%1x%2x24").arg(kScreenSize.width()).arg(kScreenSize.height());
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-fbdir", m_folder.path(),
                            "-nolisten", "tcp", "-noreset", "-nocursor", "-r"});
    // Waits for a whole line, since the number could arrive in parts. The wait fails both when the
    // time runs out and when the server exits.
    while (!m_server.canReadLine()) {
        const bool alive = m_server.waitForReadyRead(kPatienceMs);
        Require(alive, "Xvfb does not start: " + m_server.readAllStandardError());
    }
    m_display = ":" + m_server.readLine().trimmed();

    // The frame buffer is a window dump, which ends with the pixels at 32 bits each.
    const qint64 size = qint64{4} * kScreenSize.width() * kScreenSize.height();
    Require(m_frameBuffer.open(QIODevice::ReadOnly), "no frame buffer");
    // Counting back from the end skips the header, whatever its length. The pixels take 4 x 1366 x
    // 768 = 4196352 bytes.
    const uchar* pixels = m_frameBuffer.map(m_frameBuffer.size() - size, size);
    Require(pixels != nullptr, "the frame buffer cannot be mapped");
    // The image wraps the mapped memory without copying it, so it follows what the server draws
    // and is valid only while the mapping lasts.
    m_screen = QImage(pixels, kScreenSize.width(), kScreenSize.height(), QImage::Format_RGB32);
}

Desktop::~Desktop()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment Desktop::GetEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Points of the desktop are the program's own pixels, and its dialogs are Qt's own.
    environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP"})
        environment.remove(name);
    // Settings and data go to the temporary folder, so the user's own neither affect a test nor
    // are changed by it.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, m_folder.path());
    // Qt would connect to the machine's message buses, or start one, and their library leaks.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
        environment.insert(name, "disabled:");
    return environment;
}

qsizetype Desktop::CountWindows() const
{
    // xdotool prints one id per line, and fails when nothing matches, which counts as 0 here.
    return TryXdotool({"search", "--onlyvisible", "--class", "."}).value_or("").count('\n');
}

QStringList Desktop::FindWindowIds(const QString& title) const
{
    // xdotool takes the title as a regular expression that may match part of a name, so special
    // characters in it need escaping.
    const auto ids = TryXdotool({"search", "--onlyvisible", "--name", title});
    return ids.value_or("").split('\n', Qt::SkipEmptyParts);
}

bool Desktop::Focus(const QString& id) const
{
    return TryXdotool({"windowfocus", id}).has_value();
}

std::optional<QRect> Desktop::FindWindow(const QString& title) const
{
    const QString id = FindWindowIds(title).value(0);
    // The window may close between the two calls; that too counts as not found.
    const auto place = id.isEmpty() ? std::nullopt : TryXdotool({"getwindowgeometry", id});
    if (!place)
        return std::nullopt;
    // Position and size stand on separate lines, which \s+ bridges. "Position: 10,20 (screen: 0)"
    // followed by "Geometry: 300x200" gives QRect(10, 20, 300, 200).
    const auto match =
        QRegularExpression(R"(Position: (-?\d+),(-?\d+).*\s+Geometry: (\d+)x(\d+))").match(*place);
    const auto number = [&](int index) { return match.captured(index).toInt(); };
    return QRect(number(1), number(2), number(3), number(4));
}

QRect Desktop::AwaitWindow(const QString& title) const
{
    std::optional<QRect> place;
    Await("the window " + title, [&] {
        place = FindWindow(title);
        // Focusing belongs to the condition, so a window that is not ready for it yet is tried
        // again. Keys sent afterwards then reach this window.
        return place && Focus(FindWindowIds(title).value(0));
    });
    return place.value_or(QRect());
}

void Desktop::PressKeys(const QString& keys) const
{
    // Spaces separate keys pressed one after another, as in "ctrl+s Return".
    Xdotool(QStringList{"key"} + keys.split(' '));
}

void Desktop::Type(const QString& text) const
{
    // The "--" ends the options, so text that starts with a minus sign is typed.
    Xdotool({"type", "--", text});
}

void Desktop::MouseDown(QPoint point) const
{
    Xdotool(
        {"mousemove", QString::number(point.x()), QString::number(point.y()), "mousedown", "1"});
}

void Desktop::MouseUp() const
{
    Xdotool({"mouseup", "1"});
}

void Desktop::Click(QPoint point) const
{
    MouseDown(point);
    MouseUp();
}

// The conversion also copies, so the result stays as it is while the screen changes.
QImage Desktop::Grab() const
{
    // This leaves out the unused byte of each pixel.
    return m_screen.convertToFormat(QImage::Format_RGB888);
}

std::optional<QString> Desktop::TryXdotool(const QStringList& arguments) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(GetEnvironment());
    xdotool.start("xdotool", arguments);
    // Failing to start or to finish in time throws, whereas an exit code other than 0 is left to
    // the caller as nullopt.
    Require(xdotool.waitForFinished(kPatienceMs), "xdotool does not run");
    if (xdotool.exitCode() != 0)
        return std::nullopt;
    return xdotool.readAllStandardOutput();
}

void Desktop::Xdotool(const QStringList& arguments) const
{
    Require(TryXdotool(arguments).has_value(), "xdotool failed: " + arguments.join(' '));
}

} // namespace pelmo::test
