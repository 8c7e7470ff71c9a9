/*
 * Checks the rules behind three tables of panel-wide settings: system settings, passwords and copy
 * registers. Refusals are read in two ways: some calls raise a message, which ErrorOf returns as
 * text or as "no error", and others silently leave a switch off. The copy register part is one
 * running sequence, in which each step builds on the sources and targets left by the steps before
 * it.
 */
#include "core/model/edit/copy_registers.h"
#include "core/model/edit/passwords.h"
#include "core/model/edit/system_settings.h"
#include "core/support/messages.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::Field;

DeviceBinding Word(const std::string& group, const std::string& element)
{
    return {ElementWidth::Word, group, element};
}

TEST(SystemSettings, NumbersAreCheckedAgainstTheirRanges)
{
    using Settings = PanelSystemSettings;
    const struct
    {
        int Settings::*field;
        int min;
        int max;
        const char* message;
    } cases[] = {
        {&Settings::m_commTimeMs, 10, 50, msg::kCommTimeError},
        {&Settings::m_overtimeMs, 100, 1000, msg::kOvertimeError},
        {&Settings::m_showScreenNumber, 1, 65535, msg::kSettingScreenRange},
        {&Settings::m_chiefScreenNumber, 1, 65535, msg::kSettingScreenRange},
    };
    for (const auto& row : cases) {
        // Each call starts from default settings and changes one field, so a message can only come
        // from that field. The values just outside and exactly on both bounds are tried, for
        // example 9, 10, 50 and 51.
        const auto check = [&](int value) {
            Settings settings;
            settings.*row.field = value;
            return ErrorOf([&] { CheckSystemSettings(settings); });
        };
        EXPECT_THAT(
            (std::array{check(row.min - 1), check(row.min), check(row.max), check(row.max + 1)}),
            ElementsAre(row.message, "no error", "no error", row.message));
    }
}

TEST(SystemSettings, OnlyAnUnusedRegisterIsReplaced)
{
    Project project;
    // The first group has no elements, so the first usable register is D0 in the second group.
    project.m_device.m_addressGroups = AddressList({
        {"Empty", ElementWidth::Word},
        {"D", ElementWidth::Word, AccessCode::Plain, 1, {{"D0", 0}, {"D1", 1}}},
        {"E", ElementWidth::Word, AccessCode::Plain, 1, {{"E0", 10}}},
    });
    project.m_defaultPort = Port::Com1;
    const std::tuple<bool, DeviceBinding, DeviceBinding> cases[] = {
        {false, {}, Word("D", "D0")},
        {false, Word("D", "D1"), Word("D", "D1")},
        {false, Word("E", "gone"), Word("E", "E0")},
        {true, Word("E", "gone"), Word("E", "gone")},
        {true, {}, {}},
    };
    // While the register is not in use, a missing one is replaced by the first of its own group,
    // as E0 for "gone", and an empty one by D0. A register in use comes back untouched even if it
    // no longer exists, so opening the settings does not silently redirect it. The port follows
    // the same split.
    for (const auto& [inUse, stored, offered] : cases) {
        project.m_settings = {.m_reportCurScreen = inUse, .m_altRegister = stored};
        const PanelSystemSettings settings = SettingsToEdit(project);
        EXPECT_EQ(settings.m_altRegister, offered);
        EXPECT_EQ(settings.m_altPort, inUse ? Port::Rs485 : Port::Com1);
    }
}

TEST(SystemSettings, AlternationNeedsItsRegisters)
{
    const AddressList list = SampleDevice().m_addressGroups;
    PanelSystemSettings settings{.m_altRegister = Word("D", "D62")};
    SetAutoChangeScreen(settings, true, list);
    SetReportCurScreen(settings, true, list);
    EXPECT_TRUE(settings.m_reportCurScreen);
    // With both switches on, D62 is accepted because D63 follows it. D63 has no successor, so the
    // report switch goes off and cannot be turned on again.
    SetAltRegister(settings, Word("D", "D63"), list);
    EXPECT_FALSE(settings.m_reportCurScreen);
    SetReportCurScreen(settings, true, list);
    EXPECT_FALSE(settings.m_reportCurScreen);

    // Clearing depends on the automatic change and has to go off together with it.
    settings.m_clearAfterChange = true;
    SetAutoChangeScreen(settings, false, list);
    EXPECT_FALSE(settings.m_clearAfterChange);
    // Without any address to use, the switch stays off and no error is raised.
    SetAutoChangeScreen(settings, true, AddressList());
    EXPECT_FALSE(settings.m_autoChangeScreen);
}

TEST(Passwords, AShortTextIsFilledUpFromTheCaret)
{
    // Characters before the caret are kept and zeros fill the rest up to four, so "438" with the
    // caret at 1 becomes "4000". A text that already has four characters stays as it is, wherever
    // the caret stands.
    EXPECT_EQ(CompletePassword("1", 1), "1000");
    EXPECT_EQ(CompletePassword("473", 3), "4730");
    EXPECT_EQ(CompletePassword("438", 1), "4000");
    EXPECT_EQ(CompletePassword("4138", 2), "4138");
}

TEST(Passwords, EntriesComeBackInSlotOrderWithoutThoseOfNoSlot)
{
    const PasswordEntry first{0, 2, "0012"};
    const PasswordEntry last{5, 3, "9999"};
    // The entries are given out of order. The one with slot number 6 has no slot and is dropped,
    // and unfilled slots produce no entry.
    EXPECT_THAT(ToPasswordEntries(ToPasswordSlots({last, {6, 1, "1111"}, first}, "4738")),
                ElementsAre(first, last));
}

TEST(CopyRegisters, TheDeviceLimitsTheCount)
{
    // The device name is compared with regard to case: QM520 allows 4, while qm520 gets 10.
    for (const auto& [name, limit] :
         {std::pair("KX07", 16), {"Mauvex", 16}, {"QM520", 4}, {"qm520", 10}})
        EXPECT_EQ(GetMaxCopyCount({.m_deviceName = *BareName::From(name)}), limit) << name;
}

TEST(CopyRegisters, ASourceLivesByItsTargets)
{
    Project project = SampleProject();
    CopyRegisterList copies(project);
    const auto add = [&](const DeviceBinding& start) {
        return ErrorOf([&] { copies.AddTarget({.start = start}); });
    };
    EXPECT_EQ(add(Word("D", "")), msg::kGroupOrElementEmpty);
    // The same message covers a source without an element, even when the target is complete.
    copies.GetSource().start.elementName.clear();
    EXPECT_EQ(add(Word("D", "D1")), msg::kGroupOrElementEmpty);

    // The groups are filled in descending order with station numbers 12, 11 and 10, so that the
    // stored order can be told apart from the group order. Group 0 is the one left selected.
    for (const int group : {2, 1, 0}) {
        copies.Select(group);
        copies.GetSource().stationId = 10 + group;
        add(Word("D", "D1"));
    }
    // Together with the target added in the loop this makes five, and the next one is refused.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(add(Word("D", "D2")), "no error");
    EXPECT_EQ(add(Word("D", "D2")), msg::kTooManyCopyTargets);
    copies.Select(1);
    // This was the only target of group 1, so its source, station 11, is no longer stored.
    copies.DeleteTarget(0);

    copies.StoreIn(project);
    EXPECT_THAT(project.m_copyRegisters, ElementsAre(Field(&CopyRegisterSource::stationId, 12),
                                                     Field(&CopyRegisterSource::stationId, 10)));
}

} // namespace
} // namespace pelmo::test
