/*
 * Switches a project to a device and spreads its default port and station. ChooseDevice reads all
 * files before it touches the project. The same device read again keeps its bindings through
 * ReplaceAddressList, while another device clears the tables and unbinds the screens' elements.
 * ApplyDeviceSettings works separately, on whatever tables and elements the project then has.
 */
#include "core/model/edit/device_choice.h"

#include "core/device/device_files.h"
#include "core/model/edit/address_list_change.h"
#include "core/model/edit/binding.h"
#include "core/model/edit/chart_rules.h"
#include "core/model/edit/key_settings.h"
#include "core/model/edit/register_rules.h"
#include "core/model/element/function_key_element.h"
#include "core/support/messages.h"

namespace pelmo {

namespace {

/// Lights and dynamic texts keep their width; the rest go back to the one that they started with.
ElementWidth DefaultWidth(const ElementRef& element)
{
    // What the key does decides its width, not what it is bound to now.
    if (const auto* key = element.As<CFunctionKeyElement>())
        return WritesRegister(key->m_function.kind) ? ElementWidth::Word : ElementWidth::Bit;
    if (element.As<CRegisterElement>() || element.As<CChartElement>())
        return ElementWidth::Word;
    return element->GetBinding()->width;
}

/// Goes through the element's own rules, which bring its values into the range of the new width.
void ChangeWidth(ElementRef& element, const DeviceBinding& binding, const Device& device)
{
    // Lights and dynamic texts need no branch here: DefaultWidth returns their present width, so
    // Unbind does not call this for them.
    if (auto* key = element.As<CFunctionKeyElement>()) {
        // KeySettings works on a copy of the function, which is then written back to the key.
        KeySettings settings{.function = key->m_function};
        settings.ChangeBinding(binding, device.m_addressGroups);
        key->m_function = settings.function;
    } else if (auto* number = element.As<CRegisterElement>()) {
        ChangeBinding(*number, binding, device);
    } else if (auto* chart = element.As<CChartElement>()) {
        ChangeBinding(*chart, binding);
    }
}

void Unbind(ElementRef& element, const Device& device)
{
    DeviceBinding binding = FirstBinding(device.m_addressGroups, DefaultWidth(element));
    // The group's name stays, so the element has a group but no address.
    binding.elementName.clear();
    // Has to come before the binding is overwritten, because the rules for a new width compare it
    // with the old one.
    if (binding.width != element->GetBinding()->width)
        ChangeWidth(element, binding, device);
    *element->GetMutableBinding() = binding;
}

void ClearTables(Project& project)
{
    project.m_alarmSections.clear();
    project.m_alarmSectionIndex = 0;
    project.m_chiefButtons.clear();
    project.m_chiefButtonIndex = 0;
    project.m_copyRegisters.clear();
    project.m_passwords.clear();
    // Has to follow the clearing, so that the levels are applied from the empty password list.
    project.ApplyPasswordLevels();

    PanelSystemSettings& settings = project.m_settings;
    settings.m_autoChangeScreen = false;
    settings.m_reportCurScreen = false;
    settings.m_clearAfterChange = false;
    settings.m_altRegister = {};
    settings.m_unusedAltAddress = {};
}

// Also overwrites a port that was set for a single screen, section or button.
void SetDefaultPort(Project& project, Port port)
{
    project.m_defaultPort = port;
    for (ScreenRecord& screen : project.m_screens)
        screen.port = port;
    for (AlarmSection& section : project.m_alarmSections)
        section.port = port;
    for (ChiefButtonEntry& button : project.m_chiefButtons)
        button.port = port;
}

void SetDefaultStationId(Project& project, int stationId)
{
    project.m_defaultStationId = stationId;
    project.m_settings.m_altStationId = stationId;
    for (ScreenRecord& screen : project.m_screens) {
        for (ElementRef& element : screen.elements)
            element->SetStationId(stationId);
    }
    for (AlarmSection& section : project.m_alarmSections)
        section.stationId = stationId;
    for (ChiefButtonEntry& button : project.m_chiefButtons)
        button.stationId = stationId;
}

} // namespace

PendingDeviceSettings PendingDeviceSettings::Of(const Project& project)
{
    // The order has to match the struct's fields. Swapping the two serial ports would still
    // compile, as both have the same type.
    return {project.m_rs485, project.m_com1, project.m_defaultPort, project.m_defaultStationId};
}

std::optional<ListNotice> ChooseDevice(Project& project, const FileSystem& files,
                                       const BareName& deviceName)
{
    // Everything is read into a local device, so an error while reading leaves the project as it
    // was.
    auto [device, whole] = ReadAddressListFile(files, deviceName);
    ReadPresetFiles(files, device);
    std::optional<ListNotice> notice;
    if (!whole)
        notice = {msg::kAddressListReadInPart, AddressListPath(files, deviceName)};

    if (deviceName == project.m_device.m_deviceName) {
        // Runs while the project still has its old list, which the bindings are compared against.
        // The new list is passed as a copy, so the device is still whole for the move below.
        ReplaceAddressList(project, device.m_addressGroups);
        project.m_device = std::move(device);
        return notice;
    }
    // Has to come before the screens are refreshed, since they take their groups from the new
    // device.
    project.m_device = std::move(device);
    ClearTables(project);
    for (ScreenRecord& screen : project.m_screens)
        RefreshAddressCombos(screen, project.m_device);
    return notice;
}

void ApplyDeviceSettings(Project& project, const PendingDeviceSettings& settings)
{
    project.m_rs485 = settings.rs485;
    project.m_com1 = settings.com1;
    // Only a changed default is spread. If it goes from station 1 to 2, an element on station 5
    // gets 2 as well; if it stays 1, that element keeps 5.
    if (settings.defaultPort != project.m_defaultPort)
        SetDefaultPort(project, settings.defaultPort);
    if (settings.defaultStationId != project.m_defaultStationId)
        SetDefaultStationId(project, settings.defaultStationId);
}

void RefreshAddressCombos(ScreenRecord& screen, const Device& device)
{
    for (ElementRef& element : screen.elements) {
        // Unbind dereferences the binding, so elements without one have to be skipped.
        if (element->GetBinding())
            Unbind(element, device);
    }
}

} // namespace pelmo
