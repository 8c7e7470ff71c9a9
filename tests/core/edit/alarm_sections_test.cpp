/*
 * Checks how an alarm section is laid over successive bits of an address list, one bit per alarm
 * text. WithAlarmStart gives a section its start or moves its rows, and AppendAlarm adds a row on
 * the next bit; both refuse with a message when the bits do not go on. Later rows are measured
 * from the first row, which is found by its name.
 */
#include "core/model/edit/alarm_sections.h"

#include "core/support/messages.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

constexpr ElementWidth kBit = ElementWidth::Bit;

/// The sample groups, and three short ones with gaps.
AddressList GappedList()
{
    // G jumps from 5 to 7 and R from 2.15 to 3.1, so a section cannot run across them; S has no
    // gap but ends after two bits.
    std::vector<ElementGroup> groups = SampleDevice().m_addressGroups.Groups();
    groups.push_back({"G", kBit, AccessCode::Plain, 1, {{"G4", 4}, {"G5", 5}, {"G7", 7}}});
    groups.push_back({"R", kBit, AccessCode::SingleWrite, 1, {{"R2.15", 2, 15}, {"R3.1", 3, 1}}});
    groups.push_back({"S", kBit, AccessCode::Plain, 1, {{"S0", 0}, {"S1", 1}}});
    return AddressList(groups);
}

class AlarmSections : public testing::Test
{
protected:
    AlarmSection Section(const std::string& group, const std::string& start, int alarms) const
    {
        AlarmSection section = WithAlarmStart({}, {kBit, group, start}, list);
        for (int i = 0; i < alarms; ++i)
            AppendAlarm(section, std::to_string(i), list);
        return section;
    }

    /// "name=text" for each row, or the refusal.
    static std::string Outcome(const std::function<AlarmSection()>& change)
    {
        std::string rows;
        const std::string error = ErrorOf([&] {
            for (const AlarmTextPair& row : change().rows)
                rows += row.elementName + "=" + row.alarmText + " ";
        });
        return error == "no error" ? rows : error;
    }

    AddressList list = GappedList();
};

TEST_F(AlarmSections, AnAlarmNeedsTheNextBitAndRoom)
{
    // M ends at M63. From M32 the 33rd alarm breaks both rules and is refused for the list, while
    // from M0 the bit M32 exists and the limit of 32 alarms decides. B100.15 is followed by
    // B101.0, because a word has 16 bits.
    const struct
    {
        const char* group;
        const char* start;
        int alarms;
        const char* expected;
    } cases[] = {
        {"M", "M62", 2, "M62=0 M63=1 "},
        {"M", "M62", 3, msg::kAddressBeyondList},
        {"M", "M0", 33, msg::kTooManyAlarms},
        {"M", "M32", 33, msg::kAddressBeyondList},
        {"B", "B100.14", 3, "B100.14=0 B100.15=1 B101.0=2 "},
        {"G", "G4", 3, msg::kAddressNotSuccessive},
        {"R", "R2.15", 2, msg::kAddressNotSuccessive},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Outcome([&] { return Section(row.group, row.start, row.alarms); }), row.expected);
    EXPECT_EQ(Section("M", "M0", 32).rows.back().elementName, "M31");
}

TEST_F(AlarmSections, MovedAlarmsKeepTheirTextsOrAreRefused)
{
    // Three alarms do not fit from M62 and are refused, but S is shorter than the section itself:
    // there the move goes through with the two rows that have a bit.
    const std::pair<DeviceBinding, const char*> cases[] = {
        {{kBit, "M", "M61"}, "M61=0 M62=1 M63=2 "},
        {{kBit, "M", "M62"}, msg::kAddressBeyondList},
        {{kBit, "B", "B100.0"}, "B100.0=0 B100.1=1 B100.2=2 "},
        {{kBit, "G", "G4"}, msg::kAddressNotSuccessive},
        {{kBit, "R", "R2.15"}, msg::kAddressNotSuccessive},
        {{kBit, "S", "S0"}, "S0=0 S1=1 "},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Outcome([&] { return WithAlarmStart(Section("M", "M1", 3), entry.first, list); }),
                  entry.second);
}

TEST_F(AlarmSections, TheFirstRowSaysWhereASectionStarts)
{
    AlarmSection stale = Section("M", "M5", 1);
    // The index contradicts the name M5, which outweighs it, so the next alarm gets M6.
    stale.startIndex = 40;
    AppendAlarm(stale, "next", list);
    EXPECT_EQ(stale.rows[1].elementName, "M6");

    AlarmSection fromFile{.unnamedAccessCode = AccessCode::InRegister};
    AppendAlarm(fromFile, "first", list);
    EXPECT_EQ(fromFile.GetStart(), (DeviceBinding{kBit, "M", "M0"}));

    AlarmSection lost = Section("M", "M5", 3);
    lost.rows[1].elementName = "M9";
    // Each row is judged by its distance from the first: M9 is not one after M5, while the third
    // row still holds M7.
    EXPECT_FALSE(IsAlarmInPlace(lost, 1, list));
    EXPECT_TRUE(IsAlarmInPlace(lost, 2, list));
    lost.rows[0].elementName = "gone";
    EXPECT_EQ(GetAlarmStart(lost, list).elementName, "gone");
    EXPECT_EQ(ErrorOf([&] { AppendAlarm(lost, "more", list); }), msg::kAddressBeyondList);
    // The result is an index: the empty section and stale are passed over, and lost is at 2.
    EXPECT_EQ(FindUnboundSection({{}, stale, lost}, list), 2);

    AlarmSection none;
    EXPECT_EQ(ErrorOf([&] { AppendAlarm(none, "x", AddressList()); }), msg::kAddressBeyondList);
}

} // namespace
} // namespace pelmo::test
