/*
 * Opens the address list from the project tree and checks what its dialogs change in the document,
 * the panes and the device file. Expected dialogs are lined up before the click that opens them.
 */
#include "core/model/element/light_element.h"
#include "support/app/frame_test.h"

#include <QComboBox>

namespace pelmo::test {
namespace {

using AddressListTest = FrameTest;

TEST_F(AddressListTest, ARenameReachesThePaneOfTheBoundElement)
{
    CLightElement light;
    light.m_binding = {ElementWidth::Bit, "M", "M0"};
    Project project = SampleProject();
    project.GetCurScreen().elements = {light};
    Start(project);
    document.SelectElements({0}, 0);

    ExpectOk([](QDialog& dialog) { RenameFirstElement(dialog, "Pump"); });
    ClickTreeItem("AddressList");

    const auto& element = Find<QComboBox>(frame, "element");
    EXPECT_EQ(element.currentText(), "Pump");
    EXPECT_EQ(element.itemText(0), "Pump");
}

TEST_F(AddressListTest, AProjectWithoutADeviceNameGetsADeviceFirst)
{
    files.MakeFolder(kProtocolFolder);
    files.Replace(files.PathOf(kProtocolFolder, kModbusProtocolDll), "", "");
    Project project = SampleProject();
    project.m_device.m_deviceName = {};
    Start(project);

    // Cancelling the first dialog must leave the device without a name.
    ExpectCancel();
    ClickTreeItem("AddressList");
    EXPECT_EQ(document.GetDevice(), project.m_device);

    // Two dialogs follow one click: the name is asked for first, and the address list opens once
    // it is given.
    ExpectOk([](QDialog& dialog) { Type(Find(dialog, "deviceName"), "Drive"); });
    ExpectOk([](QDialog& dialog) { EXPECT_EQ(dialog.windowTitle(), "Address List"); });
    ClickTreeItem("AddressList");
    // The new device must also have reached its file.
    EXPECT_EQ(document.GetDevice(), ReadAddressListFile(files, *BareName::From("Drive")).device);
}

} // namespace
} // namespace pelmo::test
