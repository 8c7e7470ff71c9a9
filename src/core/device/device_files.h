#pragma once

#include "core/device/device.h"
#include "core/support/file_system.h"

namespace pelmo {

inline constexpr char kDeviceFolder[] = "Device";
inline constexpr char kProtocolFolder[] = "Protocol";

/// The devices that have an address list in the "Device" folder.
std::vector<BareName> ListDevices(const FileSystem& files);

std::filesystem::path AddressListPath(const FileSystem& files, const BareName& deviceName);

/// A device with its header keys and groups, without its presets, as its address list file
/// describes it.
struct DeviceListFile
{
    Device device;
    /// False when part of the file had to be passed over; see DecodedAddressList.
    bool whole = true;
};

/// Throws an Error when the file cannot be read or is no address list.
DeviceListFile ReadAddressListFile(const FileSystem& files, const BareName& deviceName);

/// What a device's address list file holds, for deciding whether it may be written over.
enum class ListFileState {
    Absent,
    Whole,
    Damaged,    ///< no list, or one that could be read only in part
    Unreadable, ///< there, but its bytes cannot be had, so no copy of it can be kept either
};

ListFileState CheckAddressListFile(const FileSystem& files, const BareName& deviceName);

/// A message of messages.h about a list, with the file that it is about.
struct ListNotice
{
    std::string_view message;
    std::filesystem::path file;

    bool operator==(const ListNotice&) const = default;
};

/// Replaces the presets of the device by those of its two files; a missing file means none.
void ReadPresetFiles(const FileSystem& files, Device& device);

/// Makes the text the device's address list. Every other list that the file held is kept first,
/// as a backup of its own beside it ("<device>Communication.add.<date>-<time>.bak"), unless a
/// backup holds those bytes already; the path of that backup is returned. A file that cannot be
/// read is not replaced. Throws an Error, and then leaves the list and every earlier backup as
/// they were.
std::optional<std::filesystem::path>
InstallAddressListFile(FileSystem& files, const BareName& deviceName, ByteView text);

/// The same for the device's header keys and groups. A list with only the device's header keys,
/// as a new device starts, is replaced without a backup.
std::optional<std::filesystem::path> WriteAddressListFile(FileSystem& files, const Device& device);

/// Each writer replaces its file in one step or throws an Error.
void WritePresetDynamicTextFile(FileSystem& files, const BareName& deviceName,
                                const std::vector<PresetDynamicTextRecord>& presets);
void WritePresetRegisterFile(FileSystem& files, const BareName& deviceName,
                             const std::vector<PresetRegister>& presets);

} // namespace pelmo
