#include "fuzz/readers.h"

#include "core/device/address_list_format.h"
#include "core/link/read_plan.h"
#include "core/model/document.h"
#include "core/support/messages.h"
#include "support/core/fake_device.h"
#include "support/core/memory_files.h"
#include "support/core/project_bytes.h"
#include "support/core/recording_surface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pelmo::test {

namespace {

void Require(bool condition, const char* what)
{
    if (!condition)
        throw std::logic_error(what);
}

std::optional<Bytes> SampleList(const BareName& deviceName)
{
    return deviceName.Text() == "Plc" ? ProjectBytes().list : std::nullopt;
}

void DrawAndPlan(const Project& project)
{
    for (std::size_t i = 0; i < project.m_screens.size(); ++i) {
        RecordingSurface surface;
        for (const ElementRef& element : project.m_screens[i].elements) {
            element->Draw(surface, {{768, 256}, false});
            element->Draw(surface, {{373, 130}, true});
        }
        try {
            BuildReadCommands(CheckScreenAddresses(project, i), project.m_device, FakeDevice());
        } catch (const AddressError&) {
            // Unbound elements are a matter for the user.
        }
    }
}

/// The address list that a project file of version 10 or later carries, found by the layout of
/// what comes before it: version, options, number of screens, buffer length and device name.
std::optional<Bytes> EmbeddedList(ByteView bytes)
{
    constexpr int kFirstVersionWithList = 10;
    ByteReader in(bytes);
    const auto version = DigitsToInt(in.CountedText(), 10);
    in.Take(4);
    in.CountedText();
    if (version.value_or(0) < kFirstVersionWithList || in.U8() != 1)
        return std::nullopt;
    return Bytes(in.Take(in.U32(ByteOrder::HighFirst)));
}

/// Whether opening the bytes added names to the list that they were read with.
bool NamesWereMadeUp(ByteView bytes, const Device& device)
{
    const auto embedded = EmbeddedList(bytes);
    const auto list = embedded ? embedded : SampleList(device.m_deviceName);
    return !list || DecodeAddressList(*list).groups != device.m_addressGroups;
}

/// Saves the project and opens the file in another document over the same files.
void SaveAndReopen(CRZ42TextDoc& document, CRZ42TextDoc& reopened, const std::string& path)
{
    document.SaveProject(path);
    try {
        reopened.LoadProject(path);
    } catch (const Error& error) {
        throw std::logic_error(std::string("the saved project does not open: ") + error.what());
    }
}

void CheckProject(ByteView bytes)
{
    MemoryFiles files;
    files.contents = {{"Device/PlcCommunication.add", *ProjectBytes().list},
                      {"opened.opf", Bytes(bytes)}};
    CRZ42TextDoc first(files);
    try {
        first.LoadProject("opened.opf");
    } catch (const Error&) {
        return;
    }
    DrawAndPlan(first.GetProject());

    CRZ42TextDoc second(files);
    try {
        SaveAndReopen(first, second, "saved.opf");
    } catch (const Error& error) {
        // A list that was read only in part may hold a name that no whole list can, which the
        // user is told of.
        if (!std::string_view(error.what()).starts_with(msg::kSaveAddressListFailed))
            throw std::logic_error(std::string("the project cannot be saved: ") + error.what());
        return;
    }
    if (!NamesWereMadeUp(bytes, first.GetDevice())) {
        Require(second.GetProject() == first.GetProject(), "the project changed");
        return;
    }
    // Names were made up. One made up late in the file is there from the start at the next
    // reading, and an earlier record of the same address may then take it.
    Require(second.GetDevice() == first.GetDevice(), "the device changed");
    CRZ42TextDoc third(files);
    SaveAndReopen(second, third, "saved again.opf");
    Require(third.GetProject() == second.GetProject(), "the project keeps changing");
}

void CheckAddressList(ByteView bytes)
{
    Device device;
    Bytes written;
    try {
        ReadAddressListHeader(bytes, device);
        device.m_addressGroups = DecodeAddressList(bytes).groups;
        written = EncodeAddressList(device);
    } catch (const Error&) {
        return;
    }
    Require(DecodeAddressList(written) == DecodedAddressList{device.m_addressGroups},
            "the address list changed");
}

template <class Decode, class Encode>
void CheckPresets(ByteView bytes, Decode decode, Encode encode)
{
    const auto presets = decode(bytes);
    Require(decode(encode(presets)) == presets, "the presets changed");
}

} // namespace

void CheckReaders(ByteView bytes)
{
    CheckProject(bytes);
    CheckAddressList(bytes);
    CheckPresets(bytes, DecodePresetRegisters, EncodePresetRegisters);
    CheckPresets(bytes, DecodePresetDynamicTexts, EncodePresetDynamicTexts);
}

std::optional<DecodedProject> TryDecodeProject(ByteView bytes)
{
    try {
        return DecodeProject(bytes, SampleList);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::map<std::string, Bytes> ReadCorpus()
{
    const char* folder = std::getenv("PELMO_CORPUS");
    std::map<std::string, Bytes> corpus;
    for (const auto& entry : std::filesystem::directory_iterator(folder ? folder : FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        corpus[entry.path().filename().string()] = {std::istreambuf_iterator(file), {}};
    }
    return corpus;
}

} // namespace pelmo::test
