#include "core/device/device_files.h"

#include "core/device/address_list_format.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

/// A device's file is named by the device's name followed directly by the suffix.
struct DeviceFile
{
    std::string_view folder;
    std::string_view suffix;

    std::filesystem::path PathFor(const FileSystem& files, const BareName& deviceName) const
    {
        return files.PathOf(folder, deviceName.Text() + std::string(suffix));
    }
};

constexpr DeviceFile kAddressList{kDeviceFolder, "Communication.add"};
constexpr DeviceFile kAddressListBackup{kDeviceFolder, "Communication.add.bak"};
constexpr DeviceFile kPresetTexts{"PreSetDText", "PreSetDText.psd"};
constexpr DeviceFile kPresetRegisters{"PreSetReg", "PreSetReg.psd"};

void WritePresetFile(FileSystem& files, const DeviceFile& file, const BareName& deviceName,
                     ByteView contents)
{
    files.MakeFolder(file.folder);
    files.Replace(file.PathFor(files, deviceName), contents, msg::kSaveOrOpenFileError);
}

} // namespace

std::vector<BareName> ListDevices(const FileSystem& files)
{
    std::vector<BareName> devices;
    for (const std::string& file : files.ListFolder(kAddressList.folder)) {
        const std::size_t end = file.find(kAddressList.suffix);
        if (end == std::string::npos)
            continue;
        // A backup such as "PlcCommunication.add.bak" is no second device.
        const auto name = BareName::From(file.substr(0, end));
        if (name && std::ranges::count(devices, *name) == 0)
            devices.push_back(*name);
    }
    return devices;
}

std::filesystem::path AddressListPath(const FileSystem& files, const BareName& deviceName)
{
    return kAddressList.PathFor(files, deviceName);
}

Device ReadAddressListFile(const FileSystem& files, const BareName& deviceName)
{
    const auto text = files.Read(AddressListPath(files, deviceName));
    if (!text)
        throw Error(msg::kAddressListError);
    Device device{.m_deviceName = deviceName};
    ReadAddressListHeader(*text, device);
    device.m_addressGroups = DecodeAddressList(*text).groups;
    return device;
}

void ReadPresetFiles(const FileSystem& files, Device& device)
{
    const auto read = [&](const DeviceFile& file) {
        return files.Read(file.PathFor(files, device.m_deviceName)).value_or("");
    };
    device.m_presetDynamicTexts = DecodePresetDynamicTexts(read(kPresetTexts));
    device.m_presetRegisters = DecodePresetRegisters(read(kPresetRegisters));
}

void WriteAddressListFile(FileSystem& files, const Device& device)
{
    files.Replace(AddressListPath(files, device.m_deviceName), EncodeAddressList(device),
                  msg::kSaveAddressListFailed);
}

std::optional<std::filesystem::path>
InstallAddressListFile(FileSystem& files, const BareName& deviceName, ByteView text)
{
    const std::filesystem::path path = AddressListPath(files, deviceName);
    const auto before = files.Read(path);
    if (before == text)
        return std::nullopt;
    std::optional<std::filesystem::path> backup;
    if (before) {
        backup = kAddressListBackup.PathFor(files, deviceName);
        files.Replace(*backup, *before, msg::kSaveAddressListFailed);
    }
    files.Replace(path, text, msg::kSaveAddressListFailed);
    return backup;
}

void WritePresetDynamicTextFile(FileSystem& files, const BareName& deviceName,
                                const std::vector<PresetDynamicTextRecord>& presets)
{
    WritePresetFile(files, kPresetTexts, deviceName, EncodePresetDynamicTexts(presets));
}

void WritePresetRegisterFile(FileSystem& files, const BareName& deviceName,
                             const std::vector<PresetRegister>& presets)
{
    WritePresetFile(files, kPresetRegisters, deviceName, EncodePresetRegisters(presets));
}

} // namespace pelmo
