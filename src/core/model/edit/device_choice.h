#pragma once

#include "core/device/device_files.h"
#include "core/model/project.h"
#include "core/support/file_system.h"

namespace pelmo {

/// What the engineer chooses together with a device.
struct PendingDeviceSettings
{
    SerialParameters rs485;
    SerialParameters com1;
    Port defaultPort = Port::Rs485;
    int defaultStationId = 1;

    static PendingDeviceSettings Of(const Project& project);
};

/// Loads a device with its presets into the project. Another device than before takes the tables
/// and every binding with it. Throws an Error, and then changes nothing. A list that could be read
/// only in part is still loaded, and the notice says so; its file is never written here.
[[nodiscard]] std::optional<ListNotice> ChooseDevice(Project& project, const FileSystem& files,
                                                     const BareName& deviceName);

/// A new default port or station ID is also given to everything that has one.
void ApplyDeviceSettings(Project& project, const PendingDeviceSettings& settings);

/// Puts every element of the screen into the first group of its width, bound to no address.
void RefreshAddressCombos(ScreenRecord& screen, const Device& device);

} // namespace pelmo
