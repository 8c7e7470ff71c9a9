#pragma once

#include "core/device/device.h"
#include "core/model/screen.h"
#include "core/model/tables.h"

namespace pelmo {

/// Everything that makes up a project, as a plain value. A new one has one empty screen.
struct Project
{
    Device m_device;

    /// Never empty; the numbers are unique, and one of them is m_curScreen.
    std::vector<ScreenRecord> m_screens{{.number = 1, .description = DefaultDescription(1)}};
    int m_curScreen = 1;

    std::vector<AlarmSection> m_alarmSections;
    std::size_t m_alarmSectionIndex = 0; ///< the section that its editor showed last
    std::vector<ChiefButtonEntry> m_chiefButtons;
    std::size_t m_chiefButtonIndex = 0; ///< likewise
    std::vector<CopyRegisterSource> m_copyRegisters;
    int m_copyGroupIndex = 0; ///< likewise, but not saved
    std::vector<PasswordEntry> m_passwords;
    PanelSystemSettings m_settings;

    SerialParameters m_rs485;
    SerialParameters m_com1;
    Port m_defaultPort = Port::Rs485;
    int m_defaultStationId = 1; ///< not saved
    bool m_markerFlag = true;   ///< means nothing, but is carried from file to file

    const AddressList& GetAddressList() const { return m_device.m_addressGroups; }

    std::optional<std::size_t> FindScreen(int number) const;
    ScreenRecord& GetCurScreen();
    const ScreenRecord& GetCurScreen() const;

    /// The highest level that a password opens, 0 to 3.
    int GetPasswordLevelCount() const;
    /// Takes the password off every key and register whose level no password opens.
    void ApplyPasswordLevels();

    bool operator==(const Project&) const = default;
};

} // namespace pelmo
