#include "support/device/pseudo_terminal.h"

#include <array>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <poll.h>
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
      m_deviceEnd(posix_openpt(kOpenFlags)),
      m_portPath(UnlockOtherEnd(m_deviceEnd)),
      m_portEnd(open(m_portPath.c_str(), kOpenFlags))
{
    termios settings{};
    Checked(tcgetattr(m_portEnd.Get(), &settings));
    cfmakeraw(&settings);
    Checked(tcsetattr(m_portEnd.Get(), TCSANOW, &settings));

    if (fs::is_symlink(m_link) && fs::read_symlink(m_link).parent_path() == kLinesFolder)
        fs::remove(m_link);
    if (fs::exists(fs::symlink_status(m_link)))
        throw std::runtime_error(m_link.string() + " exists and may be a real port");
    fs::create_symlink(m_portPath, m_link);
}

PseudoTerminal::~PseudoTerminal()
{
    // Without its link the name would stand for one of the machine's own ports, so the link stays
    // and leads nowhere. The new link takes the place of the old one in one step.
    std::error_code error;
    if (fs::read_symlink(m_link, error) != m_portPath)
        return;
    fs::path closed = m_link;
    closed += ".closed";
    fs::create_symlink(kNoLine, closed, error);
    if (!error) {
        fs::rename(closed, m_link, error);
        if (error)
            fs::remove(closed, error);
    }
}

std::string PseudoTerminal::Read(std::chrono::milliseconds timeout) const
{
    // A program that was killed with the port open would leave it reserved for good.
    ioctl(m_portEnd.Get(), TIOCNXCL);
    return m_deviceEnd.Read(timeout);
}

} // namespace pelmo::test
