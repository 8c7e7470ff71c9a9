#pragma once

#include "core/device/device.h"
#include "core/support/file_system.h"

namespace pelmo {

/// What the engineer says about a device that does not exist yet.
struct DeviceInformation
{
    static constexpr std::size_t kMaxNameBytes = 20;
    static constexpr int kMinBufferLength = 8;
    static constexpr int kMaxBufferLength = 65535;

    std::string name;
    std::string protocol; ///< one of ListProtocols
    int bufferLength = 30;
    bool highFront = false;
};

/// The plug-ins that a new device can use, without their extension.
std::vector<std::string> ListProtocols(const FileSystem& files);
std::string ProtocolFileName(std::string_view protocol);

/// The name without blanks at its ends. Throws an Error unless a new device may have it.
BareName CheckNewDeviceName(const FileSystem& files, std::string_view name);

/// Writes the first address list of a device, which has no groups. Throws an Error.
Device CreateDevice(FileSystem& files, const DeviceInformation& information);

} // namespace pelmo
