/*
 * Covers the digits, limits and format of a register and the presets that keep them per address.
 * Settings pass through StorePreset into a list of presets and come back through
 * GetPresetSettings, with the address list turning an element name into an address. Settings equal
 * to the defaults leave no preset behind.
 */
#include "core/device/register_presets.h"
#include "support/core/register_text.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using enum NumberFormat;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(RegisterSettings, DigitsStayInRangeAndPushEachOther)
{
    RegisterSettings settings;
    for (const int refused : {0, 6, -1})
        settings.ChangeInputDigits(refused);
    for (const int refused : {6, -1})
        settings.ChangePointDigits(refused);
    EXPECT_EQ(settings, RegisterSettings{});

    // Four decimals do not fit into two digits, so the input digits rise to 4; going down to 3
    // then pulls the decimals down as well.
    settings.ChangeInputDigits(2);
    settings.ChangePointDigits(4);
    EXPECT_EQ(settings.inputDigits, 4);
    settings.ChangeInputDigits(3);
    EXPECT_EQ(settings.pointDigits, 3);
}

TEST(RegisterSettings, APresetHasItsOwnConversions)
{
    RegisterSettings settings = Settings(kWord, Signed, 5, 2, -100, 32767);
    // With the preset conversions a second register leaves digits and limits alone. Hex then
    // resets them to four digits, no decimals and the range 0 to FFFF.
    settings.ChangeRegisterCount(2, kPresetConversions);
    EXPECT_EQ(Describe(settings), "5.2 -100..32767");
    settings.ChangeRegisterCount(1, kPresetConversions);
    settings.ChangeFormat(kHex, kPresetConversions);
    EXPECT_EQ(Describe(settings), "4.0 0..FFFF");
}

class RegisterPresets : public testing::Test
{
protected:
    void Store(const char* element, const RegisterSettings& settings)
    {
        StorePreset(presets, {ElementWidth::Word, "D", element}, list, settings);
    }

    RegisterSettings Shown(const char* element) const
    {
        return GetPresetSettings(presets, {ElementWidth::Word, "D", element}, list);
    }

    AddressList list = SampleDevice().m_addressGroups;
    std::vector<PresetRegister> presets;
};

TEST_F(RegisterPresets, OnlyWhatDiffersFromTheDefaultsIsStored)
{
    // Digits are compared with the default for the register count, 5 for one and 10 for two, so
    // two registers with 5 digits need a Digits preset. Signed alone is not kept: Signed from 0 to
    // 32767 stores nothing and is shown as the defaults.
    const std::pair<RegisterSettings, std::optional<PresetMode>> cases[] = {
        {Settings(kWord, Unsigned, 5, 0, 0, 65535), std::nullopt},
        {Settings(kWord, Signed, 5, 0, 0, 32767), std::nullopt},
        {Settings(kTwoWords, Unsigned, 10, 0, 0, 4294967295), std::nullopt},
        {Settings(kWord, kHex, 4, 0, 0, 65535), PresetMode::Digits},
        {Settings(kWord, Unsigned, 5, 1, 0, 65535), PresetMode::Digits},
        {Settings(kTwoWords, Signed, 5, 0, 0, 2147483647), PresetMode::Digits},
        {Settings(kWord, Signed, 5, 0, -5, 32767), PresetMode::Limits},
        {Settings(kTwoWords, Unsigned, 10, 0, 0, 65535), PresetMode::Limits},
        {Settings(kWord, Unsigned, 3, 1, 10, 999), PresetMode::DigitsAndLimits},
    };
    for (const auto& [settings, mode] : cases) {
        SCOPED_TRACE(Describe(settings));
        // The preset put in first has to disappear when default settings are stored, not merely
        // stay unchanged.
        presets = {{.groupName = "D", .address = 7, .inputDigits = 1}};
        Store("D7", settings);
        ASSERT_EQ(presets.size(), mode ? 1U : 0U);
        if (mode) {
            EXPECT_EQ(presets[0].applyMode, *mode);
        }
        EXPECT_EQ(Shown("D7"), mode ? settings : RegisterSettings{});
        EXPECT_EQ(DecodePresetRegisters(EncodePresetRegisters(presets)), presets);
    }
}

TEST_F(RegisterPresets, AnEditedPresetKeepsItsPlaceAndReplacesItsDoubles)
{
    const PresetRegister other{.groupName = "E", .address = 7, .inputDigits = 2};
    presets = {{.groupName = "D", .address = 7, .inputDigits = 1},
               other,
               {.groupName = "D", .address = 7, .inputDigits = 3}};
    // Of two presets for one address the later one is shown, but storing writes into the place of
    // the first and removes the later.
    EXPECT_EQ(Shown("D7").inputDigits, 3);

    Store("D7", {.inputDigits = 4});
    EXPECT_THAT(
        presets,
        ElementsAre(PresetRegister{.groupName = "D", .address = 7, .inputDigits = 4}, other));
}

TEST_F(RegisterPresets, ANameThatIsNoAddressGetsNoPreset)
{
    Store("", {.inputDigits = 4});
    Store("D64", {.inputDigits = 4});
    EXPECT_THAT(presets, IsEmpty());
}

} // namespace
} // namespace pelmo::test
