#include "support/device/pseudo_terminal.h"

#include <array>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace pelmo::test {
namespace {

namespace fs = std::filesystem;

constexpr int kOpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
/// No such file can ever exist, because the system alone makes the files of this folder.
const fs::path kLinesFolder = "/dev/pts";
const fs::path kNoLine = kLinesFolder / "closed";

int Checked(int result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot set up the line");
    return result;
}

fs::path UnlockOtherEnd(const Descriptor& end)
{
    Checked(grantpt(end.Get()));
    Checked(unlockpt(end.Get()));
    return ptsname(end.Get());
}

/// The link's marker, locked for as long as it stays open. The system unlocks it however the
/// program ends, also when it is killed.
int LockMarker(const fs::path& link)
{
    fs::path marker = link;
    marker += ".lock";
    const int descriptor = Checked(open(marker.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return descriptor;
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK)
        throw std::runtime_error("A pretend PLC already answers on " + link.string());
    throw std::system_error(error, std::generic_category(), "Cannot set up the line");
}

/// The line that the link was made for; empty when none was recorded.
fs::path ReadRecord(const Descriptor& marker)
{
    std::array<char, 4096> buffer{};
    const ssize_t length = pread(marker.Get(), buffer.data(), buffer.size(), 0);
    return std::string(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
}

void Record(const Descriptor& marker, const std::string& line)
{
    Checked(ftruncate(marker.Get(), 0));
    Checked(static_cast<int>(pwrite(marker.Get(), line.data(), line.size(), 0)));
}

/// Gives the link's name to a link that leads nowhere, in one step. False when that fails.
bool LeadNowhere(const fs::path& link)
{
    std::error_code error;
    fs::path closed = link;
    closed += ".closed";
    fs::create_symlink(kNoLine, closed, error);
    if (error)
        return false;
    fs::rename(closed, link, error);
    if (!error)
        return true;
    fs::remove(closed, error);
    return false;
}

} // namespace

Descriptor::Descriptor(int descriptor) : m_descriptor(Checked(descriptor)) {}

Descriptor::~Descriptor()
{
    close(m_descriptor);
}

std::string Descriptor::Read(std::chrono::milliseconds timeout) const
{
    pollfd request{m_descriptor, POLLIN};
    if (poll(&request, 1, static_cast<int>(timeout.count())) <= 0)
        return {};
    std::array<char, 4096> buffer{};
    const ssize_t length = read(m_descriptor, buffer.data(), buffer.size());
    return {buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))};
}

void Descriptor::Write(std::string_view bytes) const
{
    std::ignore = write(m_descriptor, bytes.data(), bytes.size());
}

PseudoTerminal::PseudoTerminal(fs::path link)
    : m_link(std::move(link)),
      m_marker(LockMarker(m_link)),
      m_deviceEnd(posix_openpt(kOpenFlags)),
      m_portPath(UnlockOtherEnd(m_deviceEnd)),
      m_portEnd(open(m_portPath.c_str(), kOpenFlags))
{
    termios settings{};
    Checked(tcgetattr(m_portEnd.Get(), &settings));
    cfmakeraw(&settings);
    Checked(tcsetattr(m_portEnd.Get(), TCSANOW, &settings));

    // A line that was killed leaves its link leading to its own end, which the system may give to
    // another program later, and its record beside it. Any other link may lead to a real port, or
    // to a device of the user's.
    std::error_code error;
    const fs::path target = fs::read_symlink(m_link, error);
    if (error ? fs::exists(fs::symlink_status(m_link))
              : target != kNoLine && target != ReadRecord(m_marker))
        throw std::runtime_error(m_link.string() +
                                 " was not made by a pretend PLC and stays as it is");
    // Recorded first, so that a link is never left without its record.
    Record(m_marker, m_portPath);
    fs::remove(m_link);
    fs::create_symlink(m_portPath, m_link);
}

PseudoTerminal::~PseudoTerminal()
{
    // Without its link the name would stand for one of the machine's own ports, so the link stays
    // and leads nowhere.
    std::error_code error;
    if (fs::read_symlink(m_link, error) == m_portPath && !LeadNowhere(m_link))
        return; // still this line's link, which the next line may take back
    // The link is no longer this line's, so a later line must not take it for one that it left.
    std::ignore = ftruncate(m_marker.Get(), 0);
}

std::string PseudoTerminal::Read(std::chrono::milliseconds timeout) const
{
    // A program that was killed with the port open would leave it reserved for good.
    ioctl(m_portEnd.Get(), TIOCNXCL);
    return m_deviceEnd.Read(timeout);
}

} // namespace pelmo::test
