/*
 * Places the alarms of a section on device bits by one rule: row n stands for the bit n places
 * after the section's first element. Rows hold element names, so a new start or another row means
 * resolving the start in the address list, checking that its group has enough elements without
 * gaps, and taking their names. A section without rows gets its start from GetAlarmStart.
 * AppendAlarm and WithAlarmStart write the start that they used back into the section.
 */
#include "core/model/edit/alarm_sections.h"

#include "core/model/edit/binding.h"
#include "core/model/edit/free_keys.h"
#include "core/support/error.h"
#include "core/support/messages.h"

#include <algorithm>
#include <utility>

namespace pelmo {

namespace {

/// How many bits lie from one element of a group to another.
std::int64_t BitDistance(const ElementGroup& group, std::size_t from, std::size_t to)
{
    const AddressElement& first = group.items[from];
    const AddressElement& second = group.items[to];
    // Widened before subtracting, so that the distance can be negative without wrapping.
    const std::int64_t addresses = std::int64_t{second.address} - first.address;
    if (group.accessCode == AccessCode::Plain)
        return addresses;
    // With 16 bits to a register, register 5 bit 14 to register 6 bit 1 gives 16 + 1 - 14 = 3.
    return addresses * kBitsPerRegister + second.bit - first.bit;
}

/// The start element and those after it in its group; 0 if the list lacks it.
std::size_t CountElementsFrom(const DeviceBinding& start, const AddressList& list)
{
    const auto first = list.Resolve(start);
    return first ? list.Groups()[first->groupIndex].items.size() - first->elementIndex : 0;
}

// Zero rows pass even if the list lacks the start.
void RequireRows(const DeviceBinding& start, std::size_t rowCount, const AddressList& list)
{
    if (rowCount > CountElementsFrom(start, list))
        throw Error(msg::kAddressBeyondList);
}

/// The name for a row that the group has room for. Throws if a gap lies before its element.
const std::string& NameForRow(const DeviceBinding& start, std::size_t row, const AddressList& list)
{
    // RequireRows has to pass first: value() throws on an unresolved start, and the index below is
    // not checked.
    const DeviceAddress first = list.Resolve(start).value();
    const ElementGroup& group = list.Groups()[first.groupIndex];
    const std::size_t index = first.elementIndex + row;
    // Neighbours in the list may still skip a bit: plain addresses 10, 11 and 13 serve rows 0 and
    // 1, but row 2 has distance 3 and throws.
    if (std::cmp_not_equal(BitDistance(group, first.elementIndex, index), row))
        throw Error(msg::kAddressNotSuccessive);
    return group.items[index].name;
}

// Can throw with some rows already renamed, so WithAlarmStart runs it on its own copy.
void FillRows(AlarmSection& section, const DeviceBinding& start, const AddressList& list)
{
    RequireRows(start, section.rows.size(), list);
    for (std::size_t row = 0; row < section.rows.size(); ++row)
        section.rows[row].elementName = NameForRow(start, row, list);
}

void SetStart(AlarmSection& section, const DeviceBinding& start, const AddressList& list)
{
    section.groupName = start.groupName;
    // The start can be unresolved here only if the section has no rows.
    section.startIndex = list.Resolve(start).value_or(DeviceAddress()).elementIndex;
    section.unnamedAccessCode.reset();
}

bool HasAlarms(const AlarmSection& section)
{
    return !section.rows.empty();
}

} // namespace

std::vector<AlarmSection> AlarmSectionsToEdit(const Project& project)
{
    if (!project.m_alarmSections.empty())
        return project.m_alarmSections;
    const DeviceBinding start = FirstBinding(project.GetAddressList(), ElementWidth::Bit);
    return std::vector(kAlarmSectionCount, AlarmSection{.stationId = project.m_defaultStationId,
                                                        .port = project.m_defaultPort,
                                                        .groupName = start.groupName});
}

DeviceBinding GetAlarmStart(const AlarmSection& section, const AddressList& list)
{
    if (HasAlarms(section))
        return section.GetStart();
    const ElementGroup* group = list.GetGroup(section.groupName);
    if (!group || group->width != ElementWidth::Bit)
        return FirstBinding(list, ElementWidth::Bit);
    // The group may be shorter than the stored index: 7 in a group of 5 falls back to its first
    // element.
    if (section.startIndex >= group->items.size())
        return BindingToGroup(list, ElementWidth::Bit, group->name);
    return {ElementWidth::Bit, group->name, group->items[section.startIndex].name};
}

bool IsAlarmInPlace(const AlarmSection& section, std::size_t row, const AddressList& list)
{
    const auto first = list.Resolve(section.GetStart());
    const auto own =
        list.Resolve({ElementWidth::Bit, section.groupName, section.rows.at(row).elementName});
    if (!first || !own)
        return false;
    const ElementGroup& group = list.Groups()[first->groupIndex];
    // Row 2 is in place only if its element lies 2 bits after the first one.
    return std::cmp_equal(BitDistance(group, first->elementIndex, own->elementIndex), row);
}

void CheckRoomForAlarm(const AlarmSection& section, const AddressList& list)
{
    // Appending to a copy applies exactly the limits of a real append.
    AlarmSection trial = section;
    AppendAlarm(trial, {}, list);
}

void AppendAlarm(AlarmSection& section, std::string text, const AddressList& list)
{
    // Taken before the push, since GetAlarmStart goes another way once there is a row.
    const DeviceBinding start = GetAlarmStart(section, list);
    const std::size_t row = section.rows.size();
    RequireRows(start, row + 1, list);
    if (row >= kMaxAlarms)
        throw Error(msg::kTooManyAlarms);
    // The name is looked up before the row is added, so a throw leaves the section as it was.
    section.rows.push_back({NameForRow(start, row, list), std::move(text)});
    SetStart(section, start, list);
}

std::size_t CountAlarmsToKeep(const AlarmSection& section)
{
    std::size_t count = section.rows.size();
    // Only the tail is cut, because a row's position decides its bit: the texts A, empty, B, empty
    // keep 3 rows.
    while (count > 0 && section.rows[count - 1].alarmText.empty())
        --count;
    return count;
}

AlarmSection WithAlarmStart(AlarmSection section, const DeviceBinding& start,
                            const AddressList& list)
{
    // In another group of 12 elements, a start at index 8 keeps 4 alarms. Within the same group
    // nothing is cut, so FillRows throws if they do not fit.
    if (start.groupName != section.groupName)
        section.rows.resize(std::min(section.rows.size(), CountElementsFrom(start, list)));
    FillRows(section, start, list);
    SetStart(section, start, list);
    return section;
}

std::optional<std::size_t> FindUnboundSection(const std::vector<AlarmSection>& sections,
                                              const AddressList& list)
{
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (HasAlarms(sections[index]) && !list.Resolve(sections[index].GetStart()))
            return index;
    }
    return std::nullopt;
}

void CheckAlarmKeyFree(const std::vector<AlarmSection>& sections, const Project& project)
{
    if (std::ranges::any_of(sections, HasAlarms) && IsAlarmKeyTaken(project))
        throw Error(msg::kAlarmKeyTaken);
}

} // namespace pelmo
