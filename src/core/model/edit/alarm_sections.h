#pragma once

#include "core/model/project.h"

namespace pelmo {

inline constexpr std::size_t kAlarmSectionCount = 8;
inline constexpr std::size_t kMaxAlarms = 32;
inline constexpr std::size_t kMaxAlarmTextBytes = 24;

/// The project's sections, or eight empty ones if it has none yet.
std::vector<AlarmSection> AlarmSectionsToEdit(const Project& project);

/// The element of the section's first alarm, whether the list has it or not. For a section without
/// alarms it is the one that the first would get, in the first bit group if it has none of its own.
DeviceBinding GetAlarmStart(const AlarmSection& section, const AddressList& list);

/// Whether the row's name still stands for the bit that is polled for it.
bool IsAlarmInPlace(const AlarmSection& section, std::size_t row, const AddressList& list);

/// Throws unless the section can take one more alarm.
void CheckRoomForAlarm(const AlarmSection& section, const AddressList& list);
/// Adds an alarm on the group's next element, or throws.
void AppendAlarm(AlarmSection& section, std::string text, const AddressList& list);
/// How many alarms are left without the empty ones at the end.
std::size_t CountAlarmsToKeep(const AlarmSection& section);

/// The section with its alarms on the elements from `start` on. Throws if those do not follow each
/// other or run past the group's end, except that another group takes as many alarms as it can.
AlarmSection WithAlarmStart(AlarmSection section, const DeviceBinding& start,
                            const AddressList& list);

/// The first section that has alarms but whose start the list lacks.
std::optional<std::size_t> FindUnboundSection(const std::vector<AlarmSection>& sections,
                                              const AddressList& list);
/// Throws if there are alarms while a key of the project has taken ALM.
void CheckAlarmKeyFree(const std::vector<AlarmSection>& sections, const Project& project);

} // namespace pelmo
