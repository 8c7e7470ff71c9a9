#pragma once

#include "core/model/project.h"

namespace pelmo {

/// The numbers that a setting may have, both ends included.
struct SettingRange
{
    int min;
    int max;

    constexpr bool Contains(int value) const { return value >= min && value <= max; }
};

inline constexpr SettingRange kCommTimeRange{10, 50};
inline constexpr SettingRange kOvertimeRange{100, 1000};
inline constexpr SettingRange kScreenNumberRange{1, kMaxScreenNumber};

/// The project's settings. While alternation is off, they offer the default port and a register
/// that exists. A register that is in use is never replaced, even if the list lacks it.
PanelSystemSettings SettingsToEdit(const Project& project);

/// "None" also switches off what the panel would do to protect its screen.
void SetScreenProtectIndex(PanelSystemSettings& settings, int index);

/// These two stay off when the list lacks their register.
void SetAutoChangeScreen(PanelSystemSettings& settings, bool on, const AddressList& list);
void SetReportCurScreen(PanelSystemSettings& settings, bool on, const AddressList& list);
/// A register without a successor switches the report off.
void SetAltRegister(PanelSystemSettings& settings, DeviceBinding binding, const AddressList& list);

/// Throws for the first number that is out of range.
void CheckSystemSettings(const PanelSystemSettings& settings);

} // namespace pelmo
