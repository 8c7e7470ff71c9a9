#pragma once

#include "core/link/read_plan.h"
#include "core/model/element/register_element.h"
#include "core/sim/alarm_list.h"
#include "core/sim/panel_display.h"

namespace pelmo {

/// A password that is being typed, and who asked for it.
struct PasswordRequest
{
    int keyLevel = 0;
    std::optional<PanelKeyCode> key;    ///< runs once the password is accepted
    std::optional<std::size_t> element; ///< stays on the display meanwhile
    std::string digits;
};

/// What the poll and the keys share: a copy of the project whose elements hold the polled values,
/// the screen that is shown, and the panel's modes.
class PanelState
{
public:
    /// Starts on the chief screen, or throws an Error.
    PanelState(Project project, const DeviceLink& link);

    const Project& GetProject() const { return m_project; }
    const ScreenRecord& GetCurScreen() const { return m_project.GetCurScreen(); }
    const std::vector<ReadCommand>& GetPollPlan() const { return m_pollPlan; }
    ElementRef& GetElement(const RamAddressRecord& record);

    /// Begins a visit of a screen: entries end and the passwords lock again. Throws an Error when
    /// there is no such screen, or an AddressError.
    void ChangeScreen(int number);

    /// Throws an Error unless the binding names an address that a frame can carry.
    DeviceAddress Resolve(const DeviceBinding& binding) const;
    RegisterTarget TargetOf(int stationId, const DeviceAddress& address, bool wide = false) const;

    bool IsLocked(AccessLevel access) const
    {
        return access.encrypt && access.keyLevel >= m_unlockedLevel;
    }

    /// Null outside register entry. The register may still be waiting for its password.
    CRegisterElement* GetEditedRegister();
    void ChooseEditedRegister(std::size_t elementIndex) { m_editedRegister = elementIndex; }
    void EndRegisterEntry();

    PanelDisplay GetDisplay() const;

    AlarmList m_alarms;
    bool m_alarmScreen = false;
    /// From an INSTANTANEOUS ON until the next click, a new alarm does not show itself.
    bool m_alarmsMuted = false;
    std::optional<PasswordRequest> m_password;
    int m_unlockedLevel = 0;
    // How the last complete poll pass went.
    bool m_timeout = false;
    bool m_dataError = false;

private:
    int PasswordRow() const;
    std::string_view ErrorRow() const;

    Project m_project;
    const DeviceLink& m_link;
    std::vector<ReadCommand> m_pollPlan;
    std::optional<std::size_t> m_editedRegister;
};

} // namespace pelmo
