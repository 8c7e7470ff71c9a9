#include "fuzz/readers.h"

#include "core/device/address_list_format.h"
#include "core/link/read_plan.h"
#include "support/core/fake_device.h"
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

void CheckProject(ByteView bytes)
{
    const auto first = TryDecodeProject(bytes);
    if (!first)
        return;
    DrawAndPlan(first->project);

    // What a save would embed: a list that was read in part is written anew.
    Bytes list;
    try {
        list = first->listWhole ? first->addressList.value_or(*ProjectBytes().list)
                                : EncodeAddressList(first->project.m_device);
    } catch (const Error&) {
        return;
    }
    const auto reopen = [&](const Project& project) {
        return DecodeProject(EncodeProject(project, list), [&](const auto&) { return list; })
            .project;
    };
    const Project second = reopen(first->project);
    if (!first->addressList || bytes.find(list) != ByteView::npos) {
        Require(second == first->project, "the project changed");
        return;
    }
    // Names were made up. One made up late in the file is there from the start at the next
    // reading, and an earlier record of the same address may then take it.
    Require(second.m_device == first->project.m_device, "the device changed");
    Require(reopen(second) == second, "the project keeps changing");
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
