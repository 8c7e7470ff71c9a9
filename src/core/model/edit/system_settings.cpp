/*
 * Prepares a copy of the project's settings for editing and applies changes that depend on each
 * other. The setters for alternation first store what was asked, as far as the address list
 * supports it, and then let OfferExistingRegister replace a register that is missing from the list
 * and not in use. CheckSystemSettings is separate, so numbers are not checked until it is called.
 */
#include "core/model/edit/system_settings.h"

#include "core/model/edit/binding.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>

namespace pelmo {

namespace {

/// The register can only be chosen while alternation is on, and that needs one to start from.
void OfferExistingRegister(PanelSystemSettings& settings, const AddressList& list)
{
    DeviceBinding& binding = settings.m_altRegister;
    if (settings.UsesAlternation() || list.Resolve(binding))
        return;
    // The register's own group is tried first, the others in their order: groups A, B, C with own
    // group C become C, A, B. This has to happen before the binding is cleared below, as its group
    // name is still needed.
    std::vector<std::string> groupNames = GroupNamesOfWidth(list, ElementWidth::Word);
    if (const auto own = std::ranges::find(groupNames, binding.groupName); own != groupNames.end())
        std::rotate(groupNames.begin(), own, own + 1);

    binding = {};
    // Stops at the first group whose binding resolves. If none does, the last one tried stays in
    // place, or an empty binding when there are no word groups.
    for (const std::string& groupName : groupNames) {
        binding = BindingToGroup(list, ElementWidth::Word, groupName);
        if (list.Resolve(binding))
            return;
    }
}

} // namespace

PanelSystemSettings SettingsToEdit(const Project& project)
{
    PanelSystemSettings settings = project.m_settings;
    if (!settings.UsesAlternation())
        settings.m_altPort = project.m_defaultPort;
    OfferExistingRegister(settings, project.GetAddressList());
    return settings;
}

void SetScreenProtectIndex(PanelSystemSettings& settings, int index)
{
    settings.m_screenProtectIndex = index;
    if (index == 0) {
        settings.m_backlightOff = false;
        settings.m_showScreenOnProtect = false;
    }
}

void SetAutoChangeScreen(PanelSystemSettings& settings, bool on, const AddressList& list)
{
    settings.m_autoChangeScreen = on && list.Resolve(settings.m_altRegister);
    if (!settings.m_autoChangeScreen)
        settings.m_clearAfterChange = false;
    // Runs after the flag is stored, because UsesAlternation is asked about the settings as they
    // now are.
    OfferExistingRegister(settings, list);
}

void SetReportCurScreen(PanelSystemSettings& settings, bool on, const AddressList& list)
{
    settings.m_reportCurScreen = on && settings.FindReportRegister(list);
    OfferExistingRegister(settings, list);
}

void SetAltRegister(PanelSystemSettings& settings, DeviceBinding binding, const AddressList& list)
{
    settings.m_altRegister = std::move(binding);
    // Setting the report flag to its own value checks it against the new register. This can switch
    // the report off but never on.
    SetReportCurScreen(settings, settings.m_reportCurScreen, list);
}

void CheckSystemSettings(const PanelSystemSettings& settings)
{
    // Both ends pass: 10 and 50 are accepted, 9 and 51 refused.
    if (!kCommTimeRange.Contains(settings.m_commTimeMs))
        throw Error(msg::kCommTimeError);
    if (!kOvertimeRange.Contains(settings.m_overtimeMs))
        throw Error(msg::kOvertimeError);
    if (!kScreenNumberRange.Contains(settings.m_showScreenNumber) ||
        !kScreenNumberRange.Contains(settings.m_chiefScreenNumber))
        throw Error(msg::kSettingScreenRange);
}

} // namespace pelmo
