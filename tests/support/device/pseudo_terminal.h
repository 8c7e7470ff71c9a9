#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace pelmo::test {

/// An open file descriptor.
class Descriptor
{
public:
    /// Takes the result of a system call, and throws when that failed.
    explicit Descriptor(int descriptor);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Get() const { return m_descriptor; }

    /// What has arrived, as soon as there is anything.
    std::string Read(std::chrono::milliseconds timeout = {}) const;
    /// Like a wire, it loses what the other end has no room for.
    void Write(std::string_view bytes) const;

private:
    int m_descriptor;
};

/// The device's end of a serial line. A link such as "COM1" leads to the other end while it lives,
/// and afterwards to a file that cannot exist, so that nothing can open it. A file beside the link,
/// such as "COM1.lock", is locked while the line lives and names the line that the link was made
/// for.
class PseudoTerminal
{
public:
    /// Takes over only a link that leads nowhere, or one that an ended line made and that still
    /// leads where it did. Throws when a live line holds the link, or its name is taken otherwise.
    explicit PseudoTerminal(std::filesystem::path link);
    ~PseudoTerminal();

    std::string Read(std::chrono::milliseconds timeout) const;
    void Write(std::string_view bytes) const { m_deviceEnd.Write(bytes); }

private:
    std::filesystem::path m_link;
    Descriptor m_marker;
    Descriptor m_deviceEnd;
    std::filesystem::path m_portPath;
    Descriptor m_portEnd; ///< held open, or the line would hang up between two users
};

} // namespace pelmo::test
