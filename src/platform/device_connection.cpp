#include "platform/device_connection.h"

#include "core/device/device_files.h"
#include "core/link/plugin_link.h"
#include "core/model/edit/system_settings.h"
#include "core/support/error.h"
#include "core/support/messages.h"
#include "platform/pc_serial_port.h"
#include "platform/text.h"

#include <QLibrary>

#include <algorithm>

namespace pelmo {
namespace {

/// The library stays loaded until the program ends.
ProtocolPluginApi LoadPlugin(const QString& path)
{
    QLibrary library(path);
    const auto find = [&](const char* name) { return library.resolve(name); };
    // Without the first test QLibrary would try other names, such as "lib<name>.so".
    const auto plugin = QFileInfo(path).isFile() ? ProtocolPluginApi::Resolve(find) : std::nullopt;
    if (!plugin)
        throw Error(msg::kDllFileError);
    return *plugin;
}

} // namespace

DeviceLinkOpener MakeDeviceLinkOpener(const FileSystem& files, const Project& project,
                                      int portNumber,
                                      const PcSerialPort::OpenedCallback& onPortOpened)
{
    const QString pluginPath =
        FromPath(files.PathOf(kProtocolFolder, project.m_device.m_protocolDll.Text()));
    const QString folder = FromPath(files.PathOf({}, {}));
    const SerialParameters parameters = project.m_com1;
    // A file can hold an overtime at which nothing would answer, or no stop would end.
    const std::chrono::milliseconds overtime(
        std::clamp(project.m_settings.m_overtimeMs, kOvertimeRange.min, kOvertimeRange.max));

    return [=](std::stop_token stop) {
        const ProtocolPluginApi plugin = LoadPlugin(pluginPath);
        CSerialLink serialLink(
            std::make_unique<PcSerialPort>(FindPort(folder, portNumber), onPortOpened), overtime,
            std::move(stop));
        if (!serialLink.InitComm(parameters))
            throw Error(msg::kOpenPortFailed);
        return std::make_unique<PluginLink>(plugin, std::move(serialLink));
    };
}

} // namespace pelmo
