/*
 * Runs protocol listing, device listing and device creation against an in-memory file store, which
 * lets the tests fill folders with empty files and compare the store afterwards.
 */
#include "core/device/new_device.h"

#include "core/device/device_files.h"
#include "core/support/messages.h"
#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

TEST(NewDevice, OffersThePlugInsThatAreNotHidden)
{
    MemoryFiles files;
    // Hiding goes by the whole name and not by a prefix: Tarnel and TarnelLAD are withheld, yet
    // Tarnel-232 is offered.
    for (const char* name : {"A.dll", "Tarnel.dll", "TarnelLAD.dll", "Tarnel-232.dll", "B.txt"})
        files.contents[std::string("Protocol/") + name] = "";
    EXPECT_THAT(ListProtocols(files), testing::ElementsAre("A", "Tarnel-232"));
}

TEST(DeviceFolder, NamesEachDeviceOnce)
{
    MemoryFiles files;
    // A plain backup counts for its device, so A is listed once from two files and B from its
    // backup alone, but the dated backup does not bring C in. Communication.add has nothing before
    // the suffix and yields the empty name.
    for (const char* name :
         {"ACommunication.add", "ACommunication.add.bak", "BCommunication.add~",
          "Communication.add", "notes.txt", "CCommunication.add.20261229-161524.bak"})
        files.contents[std::string("Device/") + name] = "";
    EXPECT_EQ(ListDevices(files),
              (std::vector{*BareName::From("A"), *BareName::From("B"), BareName()}));
}

TEST(NewDevice, IsWrittenUnderItsTrimmedName)
{
    MemoryFiles files;
    const Device device = CreateDevice(files, {" Drive ", "ModBus Slave", 8, true});
    EXPECT_EQ(device.m_deviceName.Text(), "Drive");
    EXPECT_EQ(device.m_protocolDll.Text(), "ModBus Slave.dll");
    EXPECT_EQ(device.m_commBufferLength, 8);
    EXPECT_TRUE(device.m_highFront);
    EXPECT_EQ(ReadAddressListFile(files, device.m_deviceName).device, device);
}

TEST(NewDevice, ARefusalWritesNothing)
{
    // Names are trimmed before they are checked: "Plc " collides with the stored Plc, and two
    // blanks count as empty.
    const std::pair<DeviceInformation, const char*> cases[] = {
        {{"  ", "P"}, msg::kDeviceNameEmpty},        {{"a:b", "P"}, msg::kDeviceNameCharacters},
        {{"../a", "P"}, msg::kDeviceNameCharacters}, {{"Plc ", "P"}, msg::kDeviceNameExists},
        {{"a", "P", 7}, msg::kBufferLengthRange},    {{"a", ""}, msg::kNoProtocol}};
    MemoryFiles files;
    WriteAddressListFile(files, SampleDevice());
    const auto before = files.contents;
    for (const auto& entry : cases)
        EXPECT_EQ(ErrorOf([&] { CreateDevice(files, entry.first); }), entry.second);
    EXPECT_EQ(files.contents, before);
}

} // namespace
} // namespace pelmo::test
