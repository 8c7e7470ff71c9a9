/*
 * Drives the link that MakeDeviceLinkOpener yields against a ModbusServer, with no window
 * involved. Each test adjusts the inherited project or the port links in the folder and then calls
 * Open, which makes a fresh opener and runs it at once, so the changes have to come first. A port
 * or plug-in that cannot be opened shows as an exception, whose text ErrorOf hands back.
 */
#include "line/line_test.h"
#include "platform/pc_serial_port.h"

namespace pelmo::test {
namespace {

using enum ExchangeStatus;
using testing::ElementsAre;
using testing::FieldsAre;

class DeviceConnectionTest : public LineTest
{
protected:
    DeviceConnectionTest() { project.m_settings.m_overtimeMs = 1000; }

    std::unique_ptr<DeviceLink> Open(int portNumber = 1)
    {
        return MakeDeviceLinkOpener(files, project, portNumber)({});
    }
};

TEST_F(DeviceConnectionTest, SpeaksModbusWithAnIndependentServer)
{
    const auto link = Open();
    server.SetCoil(0x1209, true, 2);
    server.SetRegister(0xFFFF, 0x0D0A);

    // Coil 0x1209 is the last of the ten read from 0x1200, hence the single 1 at the end.
    EXPECT_THAT(link->Read(ReadKind::Bits, 2, 0x1200, 10),
                FieldsAre(Ok, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 1)));
    // The block starts at 0xFF83, so its value 124 is register 0xFFFF, the highest address there
    // is.
    EXPECT_EQ(link->Read(ReadKind::Registers, 1, 0x10000 - 125, 125).values.at(124), 0x0D0AU);
    EXPECT_EQ(link->WriteCoil(2, 0x1209, false), Ok);
    EXPECT_EQ(link->WriteValue({1, 7, AccessCode::SingleWrite}, 0x1113), Ok);
    EXPECT_EQ(link->WriteValue({0, 8, AccessCode::Plain, true}, 0x12345678), Ok);

    // The write to station 0 is a Modbus broadcast, so station 2 holds the value too. It went out
    // low word first, 0x5678 then 0x1234; with the last flag set the first register counts as the
    // high word, which gives 0x56781234.
    EXPECT_THAT(link->ReadValue({2, 8, AccessCode::Plain, true, true}),
                FieldsAre(Ok, ElementsAre(0x56781234)));
    EXPECT_THAT(server.TakeWrites(),
                ElementsAre(CoilWrite(0x1209, false, 2), RegisterWrite(7, {0x1113}),
                            RegisterWrite(8, {0x5678, 0x1234}, 0)));
}

TEST_F(DeviceConnectionTest, APseudoTerminalTakesEverySoundSetting)
{
    for (const SerialParameters& parameters :
         {SerialParameters{4800, Parity::Even, 7, 2}, {187500, Parity::Odd, 8, 1}}) {
        project.m_com1 = parameters;
        EXPECT_EQ(Open()->ReadValue({}).status, Ok) << parameters.baud;
    }
    // Each entry spoils one field and leaves the others at their defaults.
    for (const SerialParameters& parameters :
         {SerialParameters{.baud = 0}, {.parity = Parity{7}}, {.dataBits = 9}, {.stopBits = 0}}) {
        project.m_com1 = parameters;
        EXPECT_EQ(ErrorOf([&] { Open(); }), "Open Port Failed!");
    }
}

TEST_F(DeviceConnectionTest, ThePluginIsCheckedBeforeThePort)
{
    QFile::link(folder.filePath("gone"), folder.filePath("COM2"));
    EXPECT_EQ(FindPort(files.GetFolder(), 2), folder.filePath("COM2"));
    EXPECT_EQ(ErrorOf([&] { Open(2); }), "Open Port Failed!");

    files.Replace(files.PathOf(kProtocolFolder, "Broken.dll"), "MZ", "");
    // COM2 still leads nowhere, so a port tried first would give the other message.
    for (const char* name : {"Broken.dll", "Missing.dll", ""}) {
        project.m_device.m_protocolDll = BareName::From(name).value_or(BareName());
        EXPECT_EQ(ErrorOf([&] { Open(2); }), "DLL file error!") << name;
    }
}

TEST_F(DeviceConnectionTest, TheTestDeviceLeavesItsLinkLeadingNowhereAndReplacesItLater)
{
    const std::filesystem::path link = ToPath(folder.filePath("COM2"));
    std::optional<ModbusServer> device(std::in_place, link);
    EXPECT_EQ(Open(2)->ReadValue({}).status, Ok);

    device.reset();
    // Without the link, COM2 would stand for the machine's own second port.
    EXPECT_EQ(FindPort(files.GetFolder(), 2), folder.filePath("COM2"));
    EXPECT_EQ(ErrorOf([&] { Open(2); }), "Open Port Failed!");

    device.emplace(link);
    EXPECT_EQ(Open(2)->ReadValue({}).status, Ok);
    // The link is swapped while the server runs, and its destructor must not touch the new one.
    std::filesystem::remove(link);
    std::filesystem::create_symlink("/dev/ttyUSB99", link);
    device.reset();
    EXPECT_EQ(std::filesystem::read_symlink(link), "/dev/ttyUSB99");
}

TEST_F(DeviceConnectionTest, TheTestDeviceLeavesALinkToARealPortAlone)
{
    const std::filesystem::path link = ToPath(folder.filePath("COM2"));
    std::filesystem::create_symlink("/dev/ttyUSB99", link);

    // Unlike the dead link in the test above, this one is refused and not replaced.
    EXPECT_THROW(ModbusServer{link}, std::runtime_error);
    EXPECT_EQ(std::filesystem::read_symlink(link), "/dev/ttyUSB99");
}

} // namespace
} // namespace pelmo::test
