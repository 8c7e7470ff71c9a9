/*
 * Checks how a register element adapts its digits, limits, text and position when its format,
 * register count, binding, preset or size changes. Most tests build an element from a compact set
 * of settings, apply one edit and compare a description that reads input digits, point digits,
 * then the lower and upper limit, with the scaled range after "as" where there is one. The
 * remaining tests compare whole elements, so a side effect on another field is noticed too.
 */
#include "core/model/edit/register_rules.h"
#include "support/core/register_text.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using enum NumberFormat;

CRegisterElement Register(const RegisterSettings& settings = {})
{
    CRegisterElement element;
    element.m_binding = FirstAddress(settings.width);
    element.m_registerCount = settings.registerCount;
    element.SetNumberFormat(settings.format);
    element.m_inputDigits = settings.inputDigits;
    element.m_pointDigits = settings.pointDigits;
    element.m_limits = settings.limits;
    // The order matters: the sample text is built from the format and digits set above, and the
    // natural size is taken once that text is in place.
    element.SetText(element.BuildSampleText());
    element.SetSize(element.GetNaturalSize());
    return element;
}

TEST(RegisterEdit, AnotherFormatConvertsDigitsAndLimits)
{
    // Limits are converted by value, so signed 0xFFF0..0xFFFB, which is -16..-5, becomes 0..0 when
    // unsigned. An upper limit at the signed top grows to the unsigned top when the lower one is
    // -100, but not when it is 1; on the way to hex it grows from 0, yet not from -100. A full
    // digit count follows the new type, such as 5 to 4 for hex and 4 back to 5, while 3 stays 3.
    // Hex has no point digits.
    const std::tuple<RegisterSettings, NumberFormat, const char*> cases[] = {
        {Settings(kWord, Unsigned, 5, 5, 40000, 65535), Signed, "5.5 32767..32767"},
        {Settings(kWord, Signed, 5, 2, -100, 32767), Unsigned, "5.2 0..65535"},
        {Settings(kWord, Signed, 5, 0, 1, 32767), Unsigned, "5.0 1..32767"},
        {Settings(kWord, Signed, 5, 2, -100, 32767), kHex, "4.0 0..7FFF"},
        {Settings(kWord, Signed, 3, 0, 0, 32767), kHex, "3.0 0..FFFF"},
        {Settings(kWord, Signed, 4, 0, 0xFFF0, 0xFFFB), Unsigned, "4.0 0..0"},
        {Settings(kWord, kHex, 4, 0, 0, 32767), Unsigned, "5.0 0..32767"},
        {Settings(kDword, Unsigned, 9, 0, 0, 4294967295), Signed, "9.0 0..2147483647"},
        {Settings(kTwoWords, Signed, 9, 0, 0, 2147483647), kHex, "8.0 0..FFFFFFFF"},
    };
    for (const auto& [before, format, after] : cases) {
        CRegisterElement element = Register(before);
        ChangeNumberFormat(element, format);
        EXPECT_EQ(Describe(GetSettings(element)), after) << Describe(before);
    }
}

TEST(RegisterEdit, AnotherRegisterCountConvertsDigitsAndLimits)
{
    // A full digit count stays full, so 5 becomes 10 and hex 4 becomes 8, but 4 of 5 decimal
    // digits remain 4. The range 0..65535 grows to the new top, whereas 10..65535 in hex and
    // -32768..32767 keep their values. Signed limits are widened with their sign, which turns
    // 0xFFFB into -5. When shrinking, the point digits are cut to the remaining digits, so 10.7
    // becomes 5.5.
    const std::pair<RegisterSettings, const char*> cases[] = {
        {Settings(kWord, Unsigned, 5, 2, 0, 65535), "10.2 0..4294967295"},
        {Settings(kWord, kHex, 4, 0, 10, 65535), "8.0 A..FFFF"},
        {Settings(kWord, Signed, 4, 0, 0, 32767), "4.0 0..2147483647"},
        {Settings(kWord, Signed, 5, 0, -32768, 32767), "10.0 -32768..32767"},
        {Settings(kWord, Signed, 5, 0, 0xFFFB, 9), "10.0 -5..9"},
        {Settings(kTwoWords, Signed, 10, 7, -70000, 70000), "5.5 -32768..32767"},
        {Settings(kTwoWords, Unsigned, 3, 0, 65536, 4294967295), "3.0 65535..65535"},
    };
    const AddressList list = SampleDevice().m_addressGroups;
    for (const auto& [before, after] : cases) {
        CRegisterElement element = Register(before);
        // Switches to the other count, so one table covers both widening and narrowing.
        ChangeRegisterCount(element, before.registerCount == 1 ? 2 : 1, list);
        EXPECT_EQ(Describe(GetSettings(element)), after) << Describe(before);
    }
}

TEST(RegisterEdit, AnotherTypeOrGroupConvertsDigitsAndLimits)
{
    const DeviceBinding word{ElementWidth::Word, "Other", ""};
    const DeviceBinding dword{ElementWidth::Dword, "DD", "DD1"};
    // Unlike a new register count, a wider type stretches -32768..32767 to the full Dword range,
    // and moves an upper limit at the top along even when the lower one is 10. Two words and one
    // Dword are both 32 bits wide, so nothing changes between them. Going down to a word clamps
    // each limit: -70000 becomes -32768 while 100 stays.
    const std::tuple<RegisterSettings, DeviceBinding, const char*> cases[] = {
        {Settings(kWord, Unsigned, 5, 0, 10, 65535), dword, "10.0 10..4294967295"},
        {Settings(kWord, Signed, 5, 0, -32768, 32767), dword, "10.0 -2147483648..2147483647"},
        {Settings(kTwoWords, Unsigned, 7, 0, 0, 70000), dword, "7.0 0..70000"},
        {Settings(kTwoWords, Unsigned, 7, 0, 0, 70000), word, "5.0 0..65535"},
        {Settings(kDword, Signed, 10, 0, -70000, 100), word, "5.0 -32768..100"},
    };
    for (const auto& [before, binding, after] : cases) {
        SCOPED_TRACE(Describe(before));
        CRegisterElement element = Register(before);
        ChangeBinding(element, binding, SampleDevice());
        EXPECT_EQ(Describe(GetSettings(element)), after);
        EXPECT_EQ(element.m_registerCount, 1);
        EXPECT_EQ(element.m_binding, binding);
    }
}

TEST(RegisterEdit, ARefusedOrRepeatedChoiceChangesNothing)
{
    const Device device = SampleDevice();
    CRegisterElement last = Register();
    last.m_binding.elementName = "D63";
    // One element sits on the last register, where a count of 2 finds no neighbour, and the other
    // is a Dword, which takes no second register.
    for (const auto& before : {last, Register(Settings(kDword, Unsigned, 5, 0, 0, 65535))}) {
        CRegisterElement element = before;
        for (const int count : {0, 1, 2, 3})
            ChangeRegisterCount(element, count, device.m_addressGroups);
        ChangeBinding(element, before.m_binding, device);
        ChangeNumberFormat(element, Unsigned);
        EXPECT_EQ(element, before);
    }
}

TEST(RegisterEdit, GrowingPullsItBackInsideThePanel)
{
    CRegisterElement element = Register();
    element.SetPosition({152, 40});
    // The point makes the text six characters of 8 pixels, 48 wide. At x = 152 it would end at
    // 200, so the element moves left to 144.
    SetSettings(element, {.pointDigits = 2});
    EXPECT_EQ(element.GetPosition(), (Point{144, 40}));
    ChangeRegisterDouble(element, true);
    // Doubling gives 96 by 32, and the corner moves to 96 and 32 so that the element still ends at
    // 192 and 64.
    EXPECT_EQ(element.GetSize(), (Size{96, 32}));
    EXPECT_EQ(element.GetPosition(), (Point{96, 32}));
    SetSettings(element, {.inputDigits = 3, .pointDigits = 2});
    ChangeIndentManner(element, IndentManner::Left);
    EXPECT_EQ(element.GetText(), "3.45");
    // The shorter text needs less room, but shrinking does not move the element back to the right.
    EXPECT_EQ(element.GetPosition(), (Point{96, 32}));

    element = Register(Settings(kDword, Signed, 10, 10, 0, 1));
    ChangeRegisterDouble(element, true);
    // An element that cannot fit is aligned with the left edge instead of getting a negative
    // position.
    EXPECT_EQ(element.GetPosition().x, 0) << "wider than the panel";
}

TEST(RegisterEdit, APresetGivesWhatItsModeHolds)
{
    using enum PresetMode;
    // Digits takes the preset's 3.1 and opens the limits to the full range. Limits takes the
    // preset's range but uses the type's full digit count: 10, 5 or 4 for hex. DigitsAndLimits
    // takes both. The preset's 70000 is clamped to 65535 for one register, and hex loses the point
    // digits. With the Left indent the sample ends on its last digits, so 12345 cut to 3.1 gives
    // "34.5".
    const std::tuple<PresetMode, int, NumberFormat, const char*, const char*> cases[] = {
        {Digits, 1, Signed, "3.1 0..32767", "-34.5"},
        {Digits, 1, kHex, "3.0 0..FFFF", "234"},
        {Digits, 2, Unsigned, "3.1 0..4294967295", "89.0"},
        {DigitsAndLimits, 1, Unsigned, "3.1 5..65535 as 1..10", "34.5"},
        {Limits, 2, Unsigned, "10.0 5..70000 as 1..10", "1234567890"},
        {Limits, 1, Unsigned, "5.2 5..65535 as 1..10", "123.45"},
        {Limits, 1, kHex, "4.0 5..FFFF as 1..A", "1234"},
    };
    Device device = SampleDevice();
    for (const auto& [mode, registerCount, format, after, sample] : cases) {
        SCOPED_TRACE(after);
        device.m_presetRegisters = {{mode, "D", 8, registerCount, format, 3, 1, {70000, 5, 10, 1}}};
        CRegisterElement element = Register(Settings(kTwoWords, Unsigned, 7, 2, 3, 4));
        element.SetIndentManner(IndentManner::Left);
        ChangeBinding(element, {ElementWidth::Word, "D", "D8"}, device);
        EXPECT_EQ(Describe(GetSettings(element)), after);
        EXPECT_EQ(element.GetText(), sample);
        // Scaling belongs to the preset's limits, so it is on in the two modes that use them.
        EXPECT_EQ(element.HasProjectScaling(), mode != Digits);
    }
}

TEST(RegisterEdit, TheLastPresetOfItsAddressWinsUnlessItIsHex)
{
    Device device = SampleDevice();
    // Only the first two entries match. The third has another address and the fourth differs in
    // case, so the second one wins and gives two digits.
    device.m_presetRegisters = {{.groupName = "D", .numberFormat = kHex, .inputDigits = 1},
                                {.groupName = "D", .inputDigits = 2},
                                {.groupName = "D", .address = 1, .inputDigits = 3},
                                {.groupName = "d", .inputDigits = 4}};
    CRegisterElement element = Register();
    ApplyPresetRegister(element, device);
    EXPECT_EQ(element.GetText(), "12");

    // An element that is itself in hex is left exactly as it was, although presets for its address
    // exist.
    const CRegisterElement hex = Register(Settings(kWord, kHex, 4, 0, 0, 9));
    element = hex;
    ApplyPresetRegister(element, device);
    EXPECT_EQ(element, hex);
}

TEST(RegisterEdit, ClearingSetTakesThePasswordAndTheBroadcastId)
{
    CRegisterElement element = Register();
    ChangeSettable(element, true, {});
    element.m_access = {true, 2};
    // A settable register may use station 0, the broadcast address.
    element.SetStationId(GetLowestStationId(element));
    EXPECT_EQ(element.GetStationId(), 0);
    ChangeSettable(element, false, {});
    // Comparing with a fresh element shows that both the password and station 0 are gone, and that
    // nothing else was left behind.
    EXPECT_EQ(element, Register());
}

} // namespace
} // namespace pelmo::test
