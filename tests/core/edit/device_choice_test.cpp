/*
 * Checks what choosing another device, new default settings and an edited address list do to a
 * project. ChooseDevice reads the other device from the store, ApplyDeviceSettings spreads ports
 * and station numbers, and ReplaceAddressList lets bindings follow renamed elements. The last test
 * runs such changes through a document with undo and redo.
 */
#include "core/model/edit/device_choice.h"

#include "core/device/device_files.h"
#include "core/model/document.h"
#include "core/model/edit/address_list_change.h"
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/light_element.h"
#include "core/model/element/register_element.h"
#include "core/support/messages.h"
#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

#include <tuple>

namespace pelmo::test {
namespace {

using enum ElementWidth;

/// A project with something bound in every place, and a second device with the very same names.
class DeviceChoice : public testing::Test
{
protected:
    // Both address lists are written to the store first, because ChooseDevice looks a device up
    // there by name. The other device is the same sample under a new name, so a binding that
    // survived the change would still look valid.
    DeviceChoice()
    {
        other.m_deviceName = *BareName::From("Other");
        WriteAddressListFile(files, other);
        WriteAddressListFile(files, project.m_device);

        CLightElement light;
        light.m_binding = {Bit, "B", "B100.1"};
        CRegisterElement number;
        number.m_binding = {Dword, "DD", "DD1"};
        // 100000 does not fit into one word, so the limit has to come down to 65535 when the
        // binding falls back to a word.
        number.m_limits.upper = 100000;
        number.m_access.encrypt = true;
        CFunctionKeyElement key;
        key.m_function = {
            .kind = FunctionKind::Register, .binding = {Dword, "DD", "DD2"}, .setValue = 100000};
        CChartElement chart;
        chart.m_binding = {Word, "D", "D5"};
        // The tests address these by position: 0 is the light, 1 the number, 2 the key and 3 the
        // chart.
        project.GetCurScreen().elements = {light, number, key, chart};

        project.m_passwords = {{.password = "1234"}};
        project.m_alarmSections = {{.groupName = "M", .startIndex = 3, .rows = {{"M3", "Hot"}}}};
        project.m_chiefButtons = {{.function = {.binding = {Bit, "M", "M3"}}}};
        project.m_copyRegisters = {
            {.start = {Word, "D", "D5"}, .targets = {{.start = {Word, "D", "D5"}}}}};
        project.m_settings.m_autoChangeScreen = true;
        project.m_settings.m_altRegister = {Word, "D", "D5"};
    }

    const ElementList& Elements() const { return project.GetCurScreen().elements; }

    AddressList Edited(const std::function<void(std::vector<ElementGroup>&)>& edit) const
    {
        // Edits a copy of the groups; the project keeps its list until ReplaceAddressList gets the
        // result. Group 0 is M, 1 is D and 3 is DD.
        auto groups = project.GetAddressList().Groups();
        edit(groups);
        return AddressList(groups);
    }

    MemoryFiles files;
    Project project = SampleProject();
    Device other = SampleDevice();
};

TEST_F(DeviceChoice, TheSameDeviceOrARefusedOneChangesNothing)
{
    const Project before = project;
    EXPECT_EQ(ChooseDevice(project, files, project.m_device.m_deviceName), std::nullopt);
    ApplyDeviceSettings(project, PendingDeviceSettings::Of(project));
    // Puts a file that is refused as an address list in place of the good one. The comparison at
    // the end shows that the refusal leaves the project as it was.
    files.contents["Device/OtherCommunication.add"] = "DLLNAME:X.dll;\nHIGHFRONT:1;\n";
    EXPECT_EQ(ErrorOf([&] { std::ignore = ChooseDevice(project, files, other.m_deviceName); }),
              msg::kAddressListError);
    EXPECT_TRUE(project == before);
}

TEST_F(DeviceChoice, AnotherDeviceLeavesNothingBound)
{
    // This preset belongs to the old device; the comparison with other, which has none, shows that
    // it goes with that device.
    project.m_device.m_presetRegisters = {{.groupName = "D"}};
    EXPECT_EQ(ChooseDevice(project, files, other.m_deviceName), std::nullopt);

    EXPECT_EQ(project.m_device, other);
    // The bit falls back to M and the others to D, without an element name. The two double word
    // bindings become words too.
    EXPECT_EQ(*Elements()[0]->GetBinding(), (DeviceBinding{Bit, "M", ""}));
    for (const std::size_t i : {1U, 2U, 3U})
        EXPECT_EQ(*Elements()[i]->GetBinding(), (DeviceBinding{Word, "D", ""}));
    EXPECT_EQ(project.m_settings, PanelSystemSettings());
    EXPECT_TRUE(project.m_alarmSections.empty() && project.m_chiefButtons.empty() &&
                project.m_copyRegisters.empty() && project.m_passwords.empty());

    const auto& number = *Elements()[1].As<CRegisterElement>();
    EXPECT_FALSE(number.m_access.encrypt);
    EXPECT_EQ(number.m_limits.upper, 65535U);
    EXPECT_EQ(Elements()[2].As<CFunctionKeyElement>()->m_function.setValue, 65535U);
}

TEST_F(DeviceChoice, NewDefaultsReachEverythingThatHasOne)
{
    ApplyDeviceSettings(project,
                        {.com1{.baud = 9600}, .defaultPort = Port::Com1, .defaultStationId = 7});
    EXPECT_EQ(project.m_com1.baud, 9600U);
    for (const Port port : {project.m_defaultPort, project.GetCurScreen().port,
                            project.m_alarmSections[0].port, project.m_chiefButtons[0].port})
        EXPECT_EQ(port, Port::Com1);
    for (const int id : {Elements()[3]->GetStationId(), project.m_settings.m_altStationId,
                         project.m_alarmSections[0].stationId, project.m_chiefButtons[0].stationId})
        EXPECT_EQ(id, 7);
}

TEST_F(DeviceChoice, BindingsFollowARename)
{
    // Elements are matched by address, not by name or position. Removing M0 moves M3 to position
    // 2, hence the start index 2; it comes last because it would shift the index used to rename
    // M3.
    ReplaceAddressList(project, Edited([](auto& groups) {
                           groups[1].items[5].name = "Speed";
                           groups[0].items[3].name = "Fault";
                           groups[0].items.erase(groups[0].items.begin());
                       }));
    for (const DeviceBinding& binding :
         {*Elements()[3]->GetBinding(), project.m_settings.m_altRegister,
          project.m_copyRegisters[0].start, project.m_copyRegisters[0].targets[0].start})
        EXPECT_EQ(binding.elementName, "Speed");
    EXPECT_EQ(project.m_chiefButtons[0].function.binding.elementName, "Fault");
    EXPECT_EQ(project.m_alarmSections[0].rows[0].elementName, "Fault");
    EXPECT_EQ(project.m_alarmSections[0].startIndex, 2U);
}

TEST_F(DeviceChoice, BindingsNeverMoveToAnotherValue)
{
    // The item has a new name and a new address, so there is nothing to follow and the binding
    // keeps the old name D5. DD becomes a group of bits, so the double word binding loses its
    // group and name but keeps its width.
    ReplaceAddressList(project, Edited([](auto& groups) {
                           groups[1].items[5] = {"Speed", 500};
                           groups[3].width = Bit;
                       }));
    EXPECT_EQ(Elements()[3]->GetBinding()->elementName, "D5");
    EXPECT_EQ(*Elements()[1]->GetBinding(), DeviceBinding{Dword});
}

TEST_F(DeviceChoice, UndoBringsBackNoBindingOfAnEarlierListOrDevice)
{
    CRZ42TextDoc document(files);
    document.NewProject(project);
    document.EditScreen([](ScreenRecord& screen) { screen.description = "step"; });
    const auto chartElement = [&] {
        return document.GetCurElements()[3]->GetBinding()->elementName;
    };

    const AddressList renamed = Edited([](auto& groups) { groups[1].items[5].name = "Speed"; });
    document.EditDevice([&](Project& edited) { ReplaceAddressList(edited, renamed); });
    // Undo takes back the description but must not bring back the name D5, although that step was
    // made before the renaming.
    document.OnUndo();
    EXPECT_EQ(chartElement(), "Speed");

    document.EditDevice(
        [&](Project& edited) { std::ignore = ChooseDevice(edited, files, other.m_deviceName); });
    // Redo returns the description, while the binding stays empty as the change of device left it.
    document.OnRedo();
    EXPECT_EQ(document.GetCurScreen().description, "step");
    EXPECT_EQ(chartElement(), "");
}

} // namespace
} // namespace pelmo::test
