/*
 * Walks through the dialog that chooses a device and sets its ports, and through the inner dialogs
 * for serial parameters and for describing a new device. Handlers for the inner dialogs are queued
 * before the button that opens them is pressed. The outcome is read from GetProject after OK,
 * while a refusal shows as a message with the dialog still open.
 */
#include "core/support/messages.h"
#include "support/ui/window_test.h"
#include "ui/device/new_and_select_device_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>

namespace pelmo::test {
namespace {

using testing::ElementsAre;

class DeviceDialog : public WindowTest
{
protected:
    // Two plug-ins lie in the folder, so the last test can tell that a new device starts with
    // kModbusProtocolDll and not just with the one file there is.
    DeviceDialog()
    {
        files.MakeFolder(kProtocolFolder);
        for (const char* plugin : {"Another.dll", kModbusProtocolDll})
            files.Replace(files.PathOf(kProtocolFolder, plugin), "", "");
    }

    // Writes the sample list under another name. The tests call it before they build the dialog,
    // so that the device is there to be listed.
    void AddDevice(const char* name)
    {
        Device device = SampleDevice();
        device.m_deviceName = *BareName::From(name);
        WriteAddressListFile(files, device);
    }

    // Static, so that the dialog handlers can call it without capturing the test.
    static void Press(QWidget& dialog, const char* name)
    {
        Click(Find<QAbstractButton>(dialog, name));
    }
};

TEST_F(DeviceDialog, AppliesTheDeviceThePortsAndTheDefaults)
{
    AddDevice("Drive");
    Project start = SampleProject();
    // Five data bits don't survive the parameter dialog: pressing OK there brings back the default
    // number and keeps the 1200 baud.
    start.m_rs485 = {.baud = 1200, .dataBits = 5};
    CNewAndSelectDeviceDlg dialog(start, files);
    ShowWindow(dialog);
    EXPECT_EQ(Find<QComboBox>(dialog, "device").currentText(), "Plc");

    Choose(Find<QComboBox>(dialog, "device"), "Drive");
    user.ExpectDialog([](QDialog& parameters) { Click(parameters, QDialogButtonBox::Ok); });
    Press(dialog, "setRS485");
    user.ExpectDialog([](QDialog& parameters) {
        for (const char* radio : {"9600", "7Bit", "2Bit", "Even"})
            Press(parameters, radio);
        Click(parameters, QDialogButtonBox::Ok);
    });
    Press(dialog, "setCOM1");
    // A second visit that ends in Cancel must leave the 9600 baud of the first.
    user.ExpectDialog([](QDialog& parameters) {
        Press(parameters, "4800");
        Click(parameters, QDialogButtonBox::Cancel);
    });
    Press(dialog, "setCOM1");
    Press(dialog, "COM1");
    // The 6 isn't taken, and the station stays at 25.
    Type(Find(dialog, "stationId"), "256");
    Click(dialog, QDialogButtonBox::Ok);

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const Project& project = dialog.GetProject();
    EXPECT_EQ(project.m_device.m_deviceName.Text(), "Drive");
    EXPECT_EQ(project.m_rs485, SerialParameters{.baud = 1200});
    EXPECT_EQ(project.m_com1, (SerialParameters{9600, Parity::Even, 7, 2}));
    EXPECT_EQ(project.m_defaultPort, Port::Com1);
    EXPECT_EQ(project.m_defaultStationId, 25);
}

TEST_F(DeviceDialog, PrefersTheDefaultDeviceAndStaysOpenOnOneThatCannotBeRead)
{
    AddDevice("Drive");
    // This name sorts between Drive and Plc, and its file can't be read as an address list. The
    // error on OK therefore shows that the dialog picked this device by itself, not simply the
    // first or last name.
    files.Replace(files.PathOf(kDeviceFolder, "MauvexCommunication.add"), "[ADDRESS]", "");
    CNewAndSelectDeviceDlg dialog({}, files);
    ShowWindow(dialog);
    Click(dialog, QDialogButtonBox::Ok);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kAddressListError));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DeviceDialog, DescribesANewDeviceFromNothing)
{
    CNewAndSelectDeviceDlg dialog(SampleProject(), files);
    ShowWindow(dialog);
    user.ExpectDialog([](QDialog& information) {
        Type(Find(information, "deviceName"), "Plc");
        Click(information, QDialogButtonBox::Ok);
        // These 21 characters are cut to 20, so the final 1 is missing from the expected name.
        Type(Find(information, "deviceName"), "Drive6789012345678901");
        Type(Find(information, "bufferLength"), "64");
        Press(information, "High Word Front ");
        Click(information, QDialogButtonBox::Ok);
    });
    // The handlers are queued in the order of opening: the information, the list, then the group,
    // which opens while the list's handler is running.
    user.ExpectDialog([&](QDialog& list) {
        EXPECT_FALSE(Find<QAction>(list, "newElement").isEnabled());
        Find<QAction>(list, "newElementGroup").trigger();
        EXPECT_TRUE(Find<QAction>(list, "newElement").isEnabled());
        Find<QAction>(list, "save").trigger();
        Click(list, QDialogButtonBox::Ok);
    });
    user.ExpectDialog([](QDialog& group) {
        // The semicolon is dropped, so the group is called R.
        Type(Find(group, "groupName"), "R;");
        Choose(Find<QComboBox>(group, "elementProperty"), "Word Element");
        Press(group, "Yes(it is supportive to write a single register)");
        Click(group, QDialogButtonBox::Ok);
    });
    Press(dialog, "newDevice");
    Click(dialog, QDialogButtonBox::Ok);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(msg::kDeviceNameExists, msg::kDeviceNameEmpty));
    const Device expected{.m_deviceName = *BareName::From("Drive678901234567890"),
                          .m_protocolDll = *BareName::From(kModbusProtocolDll),
                          .m_commBufferLength = 64,
                          .m_highFront = true,
                          .m_addressGroups =
                              AddressList({{"R", ElementWidth::Word, AccessCode::SingleWrite}})};
    EXPECT_EQ(dialog.GetProject().m_device, expected);
    EXPECT_THAT(files.ListFolder(kDeviceFolder),
                testing::Not(testing::Contains(testing::EndsWith(".bak"))))
        << "the empty list that the device started with needs no backup";
}

} // namespace
} // namespace pelmo::test
