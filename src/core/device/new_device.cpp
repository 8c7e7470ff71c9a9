/*
 * Lists the protocol plug-ins and creates the first address list of a new device. CreateDevice
 * checks the name, the buffer length and the plug-in before it writes, so a refused device leaves
 * no file behind.
 */
#include "core/device/new_device.h"

#include "core/device/device_files.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>
#include <array>

namespace pelmo {

namespace {

constexpr std::string_view kPluginExtension = ".dll";
constexpr std::array<std::string_view, 3> kHiddenProtocols{"Tarnel", "TarnelLAD", "TarnelV3"};

bool DeviceExists(const FileSystem& files, const BareName& name)
{
    // Where file names ignore case, the list of "Plc" also answers to "PLC".
    return std::ranges::count(ListDevices(files), name) > 0 ||
           files.Read(AddressListPath(files, name));
}

} // namespace

std::vector<std::string> ListProtocols(const FileSystem& files)
{
    std::vector<std::string> protocols;
    for (const std::string& file : files.ListFolder(kProtocolFolder)) {
        if (!file.ends_with(kPluginExtension))
            continue;
        std::string protocol = file.substr(0, file.size() - kPluginExtension.size());
        // The extension is cut off first, because the hidden names are compared whole.
        if (std::ranges::count(kHiddenProtocols, protocol) == 0)
            protocols.push_back(std::move(protocol));
    }
    return protocols;
}

std::string ProtocolFileName(std::string_view protocol)
{
    return std::string(protocol).append(kPluginExtension);
}

BareName CheckNewDeviceName(const FileSystem& files, std::string_view name)
{
    const auto bareName = BareName::From(Trimmed(name));
    if (!bareName)
        throw Error(msg::kDeviceNameCharacters);
    // BareName accepts empty text, so a name of blanks alone, empty once trimmed, has to be
    // refused here.
    if (bareName->IsEmpty())
        throw Error(msg::kDeviceNameEmpty);
    if (DeviceExists(files, *bareName))
        throw Error(msg::kDeviceNameExists);
    return *bareName;
}

Device CreateDevice(FileSystem& files, const DeviceInformation& information)
{
    const BareName name = CheckNewDeviceName(files, information.name);
    if (information.bufferLength < DeviceInformation::kMinBufferLength ||
        information.bufferLength > DeviceInformation::kMaxBufferLength)
        throw Error(msg::kBufferLengthRange);
    const auto plugin = BareName::From(ProtocolFileName(information.protocol));
    // An empty protocol would become ".dll", which passes as a bare name, so it needs a test of
    // its own.
    if (information.protocol.empty() || !plugin)
        throw Error(msg::kNoProtocol);

    // Fields not named here keep their defaults: no groups, and an embedded address list.
    Device device{.m_deviceName = name,
                  .m_protocolDll = *plugin,
                  .m_commBufferLength = information.bufferLength,
                  .m_highFront = information.highFront};
    // The returned backup path can be dropped, since the name check has found no list that would
    // need keeping.
    WriteAddressListFile(files, device);
    return device;
}

} // namespace pelmo
