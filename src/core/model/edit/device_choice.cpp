#include "core/model/edit/device_choice.h"

#include "core/device/device_files.h"
#include "core/model/edit/address_list_change.h"
#include "core/model/element/chart_element.h"
#include "core/model/element/function_key_element.h"
#include "core/model/element/register_element.h"

#include <algorithm>

namespace pelmo {

namespace {

void NarrowValues(NumberType from, NumberType to, std::initializer_list<std::uint32_t*> values)
{
    for (std::uint32_t* value : values)
        *value = to.Clamp(from.Value(*value));
}

void ResetWidth(KeyFunction& function)
{
    const NumberType before = function.GetNumberType();
    const bool bit = function.kind == FunctionKind::Coil || function.kind == FunctionKind::Screen;
    function.binding.width = bit ? ElementWidth::Bit : ElementWidth::Word;
    NarrowValues(before, function.GetNumberType(),
                 {&function.setValue, &function.stepValue, &function.limitValue});
}

void ResetWidth(CRegisterElement& element)
{
    const NumberType before = element.GetNumberType();
    element.m_binding.width = ElementWidth::Word;
    RegisterLimits& limits = element.m_limits;
    NarrowValues(before, element.GetNumberType(),
                 {&limits.upper, &limits.lower, &limits.projectUpper, &limits.projectLower});
}

void ResetWidth(CChartElement& chart)
{
    const NumberType before = chart.GetNumberType();
    chart.m_binding.width = ElementWidth::Word;
    NarrowValues(before, chart.GetNumberType(), {&chart.m_fullValue, &chart.m_zeroValue});
}

void Unbind(ElementRef& element, const AddressList& list)
{
    if (auto* key = element.As<CFunctionKeyElement>())
        ResetWidth(key->m_function);
    else if (auto* number = element.As<CRegisterElement>())
        ResetWidth(*number);
    else if (auto* chart = element.As<CChartElement>())
        ResetWidth(*chart);

    if (DeviceBinding* binding = element->GetMutableBinding()) {
        const auto first = std::ranges::find(list.Groups(), binding->width, &ElementGroup::width);
        binding->groupName = first == list.Groups().end() ? "" : first->name;
        binding->elementName.clear();
    }
}

void ClearTables(Project& project)
{
    project.m_alarmSections.clear();
    project.m_alarmSectionIndex = 0;
    project.m_chiefButtons.clear();
    project.m_chiefButtonIndex = 0;
    project.m_copyRegisters.clear();
    project.m_passwords.clear();
    project.ApplyPasswordLevels();

    PanelSystemSettings& settings = project.m_settings;
    settings.m_autoChangeScreen = false;
    settings.m_reportCurScreen = false;
    settings.m_clearAfterChange = false;
    settings.m_altRegister = {};
    settings.m_unusedAltAddress = {};
}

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
    return {project.m_rs485, project.m_com1, project.m_defaultPort, project.m_defaultStationId};
}

void ChooseDevice(Project& project, const FileSystem& files, const BareName& deviceName)
{
    Device device = ReadAddressListFile(files, deviceName);
    ReadPresetFiles(files, device);

    if (deviceName == project.m_device.m_deviceName) {
        ReplaceAddressList(project, device.m_addressGroups);
        project.m_device = std::move(device);
        return;
    }
    project.m_device = std::move(device);
    ClearTables(project);
    RefreshAddressCombos(project);
}

void ApplyDeviceSettings(Project& project, const PendingDeviceSettings& settings)
{
    project.m_rs485 = settings.rs485;
    project.m_com1 = settings.com1;
    if (settings.defaultPort != project.m_defaultPort)
        SetDefaultPort(project, settings.defaultPort);
    if (settings.defaultStationId != project.m_defaultStationId)
        SetDefaultStationId(project, settings.defaultStationId);
}

void RefreshAddressCombos(Project& project)
{
    for (ScreenRecord& screen : project.m_screens) {
        for (ElementRef& element : screen.elements)
            Unbind(element, project.GetAddressList());
    }
}

} // namespace pelmo
