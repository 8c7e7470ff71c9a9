#pragma once

#include "core/device/device.h"
#include "core/support/file_system.h"

namespace pelmo {

inline constexpr char kDeviceFolder[] = "Device";
inline constexpr char kProtocolFolder[] = "Protocol";

/// The devices that have an address list in the "Device" folder.
std::vector<BareName> ListDevices(const FileSystem& files);

std::filesystem::path AddressListPath(const FileSystem& files, const BareName& deviceName);

/// A device with its header keys and groups, without its presets. Throws an Error.
Device ReadAddressListFile(const FileSystem& files, const BareName& deviceName);

/// Replaces the device's presets by those of its two files; a missing file means none.
void ReadPresetFiles(const FileSystem& files, Device& device);

/// Makes the text the device's address list. A different list that was there is kept beside it,
/// as the one backup "<device>Communication.add.bak", whose path is returned. Throws an Error.
std::optional<std::filesystem::path>
InstallAddressListFile(FileSystem& files, const BareName& deviceName, ByteView text);

/// Each writer replaces its file in one step or throws an Error.
void WriteAddressListFile(FileSystem& files, const Device& device);
void WritePresetDynamicTextFile(FileSystem& files, const BareName& deviceName,
                                const std::vector<PresetDynamicTextRecord>& presets);
void WritePresetRegisterFile(FileSystem& files, const BareName& deviceName,
                             const std::vector<PresetRegister>& presets);

} // namespace pelmo
