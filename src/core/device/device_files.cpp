/*
 * Keeps a device's files on disk: its address list, the backups of that list and two preset files,
 * each found by joining the device's name to a fixed suffix. A list is read through
 * DecodeListFile, which fills in the header keys and then the groups. Both ways of writing a list
 * meet in ReplaceList, which compares the new bytes with those on disk, has KeepList save the old
 * ones where needed and only then replaces the file. Preset files are replaced without a backup.
 */
#include "core/device/device_files.h"

#include "core/device/address_list_format.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace pelmo {

namespace {

/// A device's file is named by the device's name followed directly by the suffix.
struct DeviceFile
{
    std::string_view folder;
    std::string_view suffix;

    // For the device "Plc", kPresetTexts gives "PlcPreSetDText.psd" in the folder "PreSetDText".
    std::filesystem::path PathFor(const FileSystem& files, const BareName& deviceName) const
    {
        return files.PathOf(folder, deviceName.Text() + std::string(suffix));
    }
};

constexpr DeviceFile kAddressList{kDeviceFolder, "Communication.add"};
constexpr std::string_view kBackupSuffix = ".bak";
constexpr DeviceFile kPresetTexts{"PreSetDText", "PreSetDText.psd"};
constexpr DeviceFile kPresetRegisters{"PreSetReg", "PreSetReg.psd"};

void WritePresetFile(FileSystem& files, const DeviceFile& file, const BareName& deviceName,
                     ByteView contents)
{
    files.MakeFolder(file.folder);
    files.Replace(file.PathFor(files, deviceName), contents, msg::kSaveOrOpenFileError);
}

DeviceListFile DecodeListFile(ByteView text, const BareName& deviceName)
{
    DeviceListFile file{.device = {.m_deviceName = deviceName}};
    ReadAddressListHeader(text, file.device);
    DecodedAddressList decoded = DecodeAddressList(text);
    file.device.m_addressGroups = std::move(decoded.groups);
    file.whole = decoded.whole;
    return file;
}

/// "20261229-161524", in local time.
std::string TimeStamp()
{
    // localtime can return null and strftime returns 0 when the text does not fit. The plain
    // number of `now` then serves as the stamp, so a backup's name still gets one.
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> text{};
    const std::tm* local = std::localtime(&now);
    return local && std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", local) > 0
               ? text.data()
               : std::to_string(now);
}

/// The backups of a device's list, such as "PlcCommunication.add.20261229-161524.bak", and the
/// one backup "PlcCommunication.add.bak" that earlier versions kept.
std::vector<std::string> ListBackups(const FileSystem& files, const BareName& deviceName)
{
    const std::string start = deviceName.Text() + std::string(kAddressList.suffix);
    std::vector<std::string> backups;
    for (std::string& file : files.ListFolder(kDeviceFolder)) {
        // The start includes the suffix, so the backups of "Plc2" are not taken for those of
        // "Plc".
        if (file.starts_with(start) && file.ends_with(kBackupSuffix))
            backups.push_back(std::move(file));
    }
    return backups;
}

/// Where the list is kept: a backup with the same bytes, or else a new one.
std::filesystem::path KeepList(FileSystem& files, const BareName& deviceName, ByteView list)
{
    // Comparing bytes keeps a list that switches back and forth between two contents from piling
    // up copies. A backup that cannot be read equals nothing and is passed over.
    for (const std::string& backup : ListBackups(files, deviceName)) {
        std::filesystem::path path = files.PathOf(kDeviceFolder, backup);
        if (files.Read(path) == list)
            return path;
    }
    const std::string stamp =
        deviceName.Text() + std::string(kAddressList.suffix) + "." + TimeStamp();
    // If "PlcCommunication.add.20261229-161524.bak" is taken, the next names tried end in "-2.bak"
    // and "-3.bak". They still match the pattern of ListBackups.
    std::string name = stamp + std::string(kBackupSuffix);
    // A list replaced twice in a second gets a second name, never the first one's bytes.
    for (int count = 2; files.Exists(files.PathOf(kDeviceFolder, name)); ++count)
        name = stamp + "-" + std::to_string(count) + std::string(kBackupSuffix);
    std::filesystem::path path = files.PathOf(kDeviceFolder, name);
    files.Replace(path, list, msg::kSaveAddressListFailed);
    return path;
}

/// An empty file holds nothing to keep, and neither does `needsNoBackup`.
std::optional<std::filesystem::path> ReplaceList(FileSystem& files, const BareName& deviceName,
                                                 ByteView text, ByteView needsNoBackup)
{
    const std::filesystem::path path = AddressListPath(files, deviceName);
    const auto before = files.Read(path);
    // Equal bytes need neither a write nor a backup. A list that could not be read holds no value
    // here and never equals the text, not even an empty one.
    if (before == text)
        return std::nullopt;
    // Read gives nothing both for an absent file and for one that cannot be read; Exists tells
    // them apart. An unreadable list could not be backed up, so this throws before anything is
    // written.
    if (!before && files.Exists(path))
        throw Error(msg::kSaveAddressListFailed, msg::kAddressListNotCopied);
    std::optional<std::filesystem::path> backup;
    // The backup must come before the replacement: if KeepList throws, the list itself is still
    // untouched.
    if (before && !before->empty() && *before != needsNoBackup)
        backup = KeepList(files, deviceName, *before);
    files.Replace(path, text, msg::kSaveAddressListFailed);
    return backup;
}

} // namespace

std::vector<BareName> ListDevices(const FileSystem& files)
{
    std::vector<BareName> devices;
    for (const std::string& file : files.ListFolder(kAddressList.folder)) {
        // A backup such as "PlcCommunication.add.bak" is no device, not even one without a list.
        const std::size_t end = file.find(kAddressList.suffix);
        if (end == std::string::npos || file.ends_with(kBackupSuffix))
            continue;
        const auto name = BareName::From(file.substr(0, end));
        // Whatever follows the suffix is ignored, so two files can give the same name; it is
        // listed once. Names that BareName refuses are skipped.
        if (name && std::ranges::count(devices, *name) == 0)
            devices.push_back(*name);
    }
    return devices;
}

std::filesystem::path AddressListPath(const FileSystem& files, const BareName& deviceName)
{
    return kAddressList.PathFor(files, deviceName);
}

DeviceListFile ReadAddressListFile(const FileSystem& files, const BareName& deviceName)
{
    const auto text = files.Read(AddressListPath(files, deviceName));
    if (!text)
        throw Error(msg::kAddressListError);
    return DecodeListFile(*text, deviceName);
}

ListFileState CheckAddressListFile(const FileSystem& files, const BareName& deviceName)
{
    const std::filesystem::path path = AddressListPath(files, deviceName);
    const auto text = files.Read(path);
    // As in ReplaceList, only Exists can tell a missing list from one whose bytes cannot be had.
    if (!text)
        return files.Exists(path) ? ListFileState::Unreadable : ListFileState::Absent;
    // An Error from decoding becomes a state, so the caller can ask about a broken list without
    // handling exceptions. Other exceptions still pass through.
    try {
        return DecodeListFile(*text, deviceName).whole ? ListFileState::Whole
                                                       : ListFileState::Damaged;
    } catch (const Error&) {
        return ListFileState::Damaged;
    }
}

void ReadPresetFiles(const FileSystem& files, Device& device)
{
    // A file that cannot be read counts as empty bytes, which is also what the encoders produce
    // for an empty list. The device's name must be set before the call, since both paths come from
    // it.
    const auto read = [&](const DeviceFile& file) {
        return files.Read(file.PathFor(files, device.m_deviceName)).value_or("");
    };
    device.m_presetDynamicTexts = DecodePresetDynamicTexts(read(kPresetTexts));
    device.m_presetRegisters = DecodePresetRegisters(read(kPresetRegisters));
}

std::optional<std::filesystem::path>
InstallAddressListFile(FileSystem& files, const BareName& deviceName, ByteView text)
{
    // With nothing exempt, any old list that is not empty and differs from the text is backed up.
    return ReplaceList(files, deviceName, text, {});
}

std::optional<std::filesystem::path> WriteAddressListFile(FileSystem& files, const Device& device)
{
    // Encoding the device without its groups gives the bytes that CreateDevice wrote for the same
    // header keys. The first groups of a new device therefore replace its list without a backup.
    // If a header key has changed since, the bytes differ and the old list is kept.
    Device start = device;
    start.m_addressGroups = {};
    return ReplaceList(files, device.m_deviceName, EncodeAddressList(device),
                       EncodeAddressList(start));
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
