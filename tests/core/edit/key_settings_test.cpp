/*
 * Checks how a key's settings stay consistent when its kind, number format, register count,
 * binding or access changes. Each table row starts from a key on D5 whose limit is 7, applies one
 * change and compares a short text of element, register count, parameter, step and limit. The
 * limit 7 works as a marker: if it survives, the change did not reset it. Function keys and chief
 * buttons go through the same methods but follow different rules, so the owner is part of the
 * rows.
 */
#include "core/model/edit/key_settings.h"

#include "core/model/edit/binding.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

using enum FunctionKind;
using enum KeyOwner;

constexpr auto kHex = NumberFormat::Hex;
constexpr auto kUnsigned = NumberFormat::Unsigned;
constexpr auto kSigned = NumberFormat::Signed;

const AddressList& List()
{
    static const AddressList list = SampleDevice().m_addressGroups;
    return list;
}

/// A key on D5 with the limit 7, so that a reset shows.
KeySettings Key(KeyOwner owner, FunctionKind kind, NumberFormat format = kUnsigned, int count = 1,
                std::int64_t parameter = 9, std::int64_t step = 3)
{
    // The casts keep the two's complement bits, so a parameter of -5 is stored as 0xFFFFFFFB and
    // rows can pass negative numbers directly.
    return {owner,
            {.kind = kind,
             .coilAction = CoilAction::SetOff,
             .binding = {ElementWidth::Word, "D", "D5"},
             .registerCount = count,
             .numberFormat = format,
             .jumpScreen = 4,
             .setValue = static_cast<std::uint32_t>(parameter),
             .stepValue = static_cast<std::uint32_t>(step),
             .limitValue = 7,
             .access = {true, 1}}};
}

/// The element, the register count, the parameter, the step and the limit.
std::string Shown(const KeySettings& key)
{
    const KeyFunction& function = key.function;
    const NumberType type = function.GetNumberType();
    std::string text = function.binding.elementName + " x" + std::to_string(function.registerCount);
    for (const std::uint32_t value : {function.setValue, function.stepValue, function.limitValue}) {
        // Decoding and clamping the stored value must give back the same 32 bits. This catches
        // bits outside the key's number type, which the text alone would not reveal.
        EXPECT_EQ(value, type.Clamp(type.Value(value))) << "holds bits that are not shown";
        text += " " + type.Text(value);
    }
    return text;
}

TEST(KeySettings, AKindStartsOnTheFirstElementOfItsWidth)
{
    // A function key switching to Screen keeps its element, count and values. Switching to
    // Register, Increase or Degression moves it to D0 with one unsigned register, so 100000 is
    // clamped to 65535 and -5 to 0. Increase starts with step 1 and the limit at the type's top,
    // Degression with the limit at 0. On Coil the function key still shows 1F, while the chief
    // button has left hex and shows 31. A chief button going from Increase to Register gets the
    // parameter 65535.
    const struct
    {
        KeySettings key;
        FunctionKind kind;
        const char* shown;
    } cases[] = {
        {Key(FunctionKey, Register, kHex, 2), Screen, "D5 x2 9 3 7"},
        {Key(FunctionKey, Register, kHex, 2, 0x1F), Coil, "M0 x1 1F 3 7"},
        {Key(FunctionKey, Screen, kHex, 2, 100000), Register, "D0 x1 65535 3 7"},
        {Key(FunctionKey, Screen, kSigned, 1, -5), Register, "D0 x1 0 3 7"},
        {Key(FunctionKey, Register, kSigned, 2), Increase, "D0 x1 9 1 65535"},
        {Key(FunctionKey, Increase, kSigned), Degression, "D0 x1 9 1 0"},
        {Key(ChiefButton, Register, kHex, 2, 0x1F), Coil, "M0 x1 31 3 7"},
        {Key(ChiefButton, Increase, kHex), Register, "D0 x1 65535 3 7"},
        {Key(ChiefButton, Register, kHex), Increase, "D0 x1 9 1 65535"},
    };
    // The row is copied on purpose: the table is const, and the change has to work on a modifiable
    // key.
    for (auto [key, kind, shown] : cases) {
        key.ChangeKind(kind, List());
        EXPECT_EQ(Shown(key), shown);
    }
}

TEST(KeySettings, OnlyAChiefButtonLosesItsPasswordActionAndScreenWithItsKind)
{
    for (const KeyOwner owner : {FunctionKey, ChiefButton}) {
        // Both owners start with access {true, 1}, screen 4 and SetOff. The chief button falls
        // back to default access, screen 1, a bit binding and later SetOn, and the function key
        // carries its own values through both kind changes.
        const bool chief = owner == ChiefButton;
        KeySettings key = Key(owner, Register);
        key.ChangeKind(Screen, List());
        EXPECT_EQ(key.function.access, (chief ? AccessLevel() : AccessLevel{true, 1}));
        EXPECT_EQ(key.function.jumpScreen, chief ? 1 : 4);
        EXPECT_EQ(key.function.binding.width, chief ? ElementWidth::Bit : ElementWidth::Word);
        key.ChangeKind(Coil, List());
        EXPECT_EQ(key.function.coilAction, chief ? CoilAction::SetOn : CoilAction::SetOff);

        // With the flag off, a function key's level drops to 0, but a chief button keeps the level
        // 2 it was given.
        key.ChangeAccess({false, 2});
        EXPECT_EQ(key.function.access.keyLevel, chief ? 2 : 0);
    }
}

TEST(KeySettings, AFormatConvertsTheValuesAndResetsTheLimit)
{
    // A function key converts by value: hex FFFB is 65531 and becomes 32767 when signed. A chief
    // button with one register keeps the bits between hex and signed, so -5 becomes FFFB and back
    // again; with two registers it clamps like a function key. Going to unsigned, negative
    // parameters become 0 and negative steps become 1. The limit restarts at the type's top for
    // Increase, and at its bottom for Degression and Register.
    const struct
    {
        KeySettings key;
        NumberFormat format;
        const char* shown;
    } cases[] = {
        {Key(FunctionKey, Increase, kUnsigned, 1, 255, 16), kHex, "D5 x1 FF 10 FFFF"},
        {Key(FunctionKey, Increase, kUnsigned, 1, 65535), kSigned, "D5 x1 32767 3 32767"},
        {Key(FunctionKey, Degression, kHex, 1, 0xFFFB), kSigned, "D5 x1 32767 3 -32768"},
        {Key(FunctionKey, Register, kSigned, 1, -5), kHex, "D5 x1 0 3 0"},
        {Key(FunctionKey, Increase, kSigned, 2, -5, -5), kUnsigned, "D5 x2 0 1 4294967295"},
        {Key(ChiefButton, Register, kSigned, 1, -5), kHex, "D5 x1 FFFB 3 0"},
        {Key(ChiefButton, Register, kHex, 1, 0xFFFB), kSigned, "D5 x1 -5 3 -32768"},
        {Key(ChiefButton, Register, kSigned, 1, 0xFFFB, -5), kUnsigned, "D5 x1 0 1 0"},
        {Key(ChiefButton, Register, kUnsigned, 1, 65535), kSigned, "D5 x1 32767 3 -32768"},
        {Key(ChiefButton, Register, kSigned, 2, -5), kHex, "D5 x2 0 3 0"},
        {Key(ChiefButton, Register, kHex, 2, 0xFFFFFFFB), kSigned,
         "D5 x2 2147483647 3 -2147483648"},
    };
    for (auto [key, format, shown] : cases) {
        key.ChangeNumberFormat(format);
        EXPECT_EQ(Shown(key), shown);
    }
}

TEST(KeySettings, ARegisterCountWidensOrClampsTheValuesAndResetsTheLimit)
{
    // Widening reads the old value in its own type first, so the signed word 0xFFFB becomes -5 and
    // not 65531. Narrowing clamps instead of cutting off bits: 0x10000 becomes FFFF, where
    // truncation would give 0. The limit then restarts at the end that suits the kind.
    const struct
    {
        KeySettings key;
        int count;
        const char* shown;
    } cases[] = {
        {Key(FunctionKey, Increase, kSigned, 1, 0xFFFB), 2, "D5 x2 -5 3 2147483647"},
        {Key(FunctionKey, Degression, kSigned, 2, -40000, 40000), 1, "D5 x1 -32768 32767 -32768"},
        {Key(ChiefButton, Increase, kHex, 2, 0x10000, 0x80000000), 1, "D5 x1 FFFF FFFF FFFF"},
    };
    for (auto [key, count, shown] : cases) {
        key.ChangeRegisterCount(count, List());
        EXPECT_EQ(Shown(key), shown);
    }
}

TEST(KeySettings, AnotherTypeOrGroupRechecksTheCountAndResetsTheLimit)
{
    std::vector<ElementGroup> groups = List().Groups();
    groups.push_back({"Pair", ElementWidth::Word, AccessCode::Plain, 1, {{"P0", 0}, {"P1", 1}}});
    // The addresses 0 and 2 are not adjacent, so this group cannot hold a value of two registers,
    // whereas Pair can.
    groups.push_back({"Gap", ElementWidth::Word, AccessCode::Plain, 1, {{"G0", 0}, {"G2", 2}}});
    const AddressList list(groups);
    // Moving within group D keeps the count, the value and the limit 7. A new group or width
    // resets the limit. On Gap the count falls to 1 and 70000 is clamped to 65535. A Dword element
    // also has count 1 but holds 32 bits, so 70000 survives. A chief button drops to one register
    // even on Pair, where a second one exists.
    const struct
    {
        KeyOwner owner;
        DeviceBinding binding;
        const char* shown;
    } cases[] = {
        {FunctionKey, {ElementWidth::Word, "D", "D9"}, "D9 x2 70000 3 7"},
        {FunctionKey, {ElementWidth::Word, "Pair", "P0"}, "P0 x2 70000 3 4294967295"},
        {FunctionKey, {ElementWidth::Word, "Gap", "G0"}, "G0 x1 65535 3 65535"},
        {FunctionKey, {ElementWidth::Dword, "DD", "DD0"}, "DD0 x1 70000 3 4294967295"},
        {ChiefButton, {ElementWidth::Word, "Pair", "P0"}, "P0 x1 65535 3 65535"},
        {ChiefButton, {ElementWidth::Dword, "DD", "DD0"}, "DD0 x1 70000 3 4294967295"},
    };
    for (const auto& [owner, binding, shown] : cases) {
        KeySettings key = Key(owner, Increase, kUnsigned, 2, 70000);
        key.ChangeBinding(binding, list);
        EXPECT_EQ(Shown(key), shown);
    }
}

TEST(KeySettings, WhatIsRefusedOrAlreadySetChangesNothing)
{
    for (const KeyOwner owner : {FunctionKey, ChiefButton}) {
        for (const DeviceBinding& binding : {DeviceBinding{ElementWidth::Word, "D", "D63"},
                                             DeviceBinding{ElementWidth::Dword, "DD", "DD0"}}) {
            KeySettings key = Key(owner, Increase);
            key.function.binding = binding;
            const KeySettings before = key;
            // D63 has no following register for a count of 2, and a Dword element stays at 1.
            // Counts of 0 and 3 are refused for both.
            for (const int count : {0, 1, 2, 3})
                key.ChangeRegisterCount(count, List());
            // Choosing the current kind again must not run the reset, which would move the key to
            // D0 and set the step to 1.
            key.ChangeKind(Increase, List());
            key.ChangeBinding(binding, List());
            key.ChangeNumberFormat(kUnsigned);
            EXPECT_EQ(key, before);
        }
    }
}

TEST(KeySettings, OnlyAKeyThatNeverReadsMayBroadcast)
{
    // Station 0 is the broadcast address, which no device answers, so an action that has to read
    // needs at least 1. Reverse and Increase depend on the present value. The Reverse in the first
    // Register row is ignored, because only a Coil key uses its action. A chief button may not
    // broadcast to a register in D, though it may in DD.
    const struct
    {
        FunctionKind kind;
        CoilAction action;
        const char* group;
        int lowestOfFunctionKey;
        int lowestOfChiefButton;
    } cases[] = {
        {Coil, CoilAction::InstantaneousOn, "M", 0, 0}, {Coil, CoilAction::Reverse, "M", 1, 1},
        {Coil, CoilAction::SetOn, "B", 1, 1},           {Register, CoilAction::Reverse, "DD", 0, 0},
        {Register, CoilAction::SetOn, "D", 0, 1},       {Increase, CoilAction::SetOn, "DD", 1, 1},
    };
    for (const auto& [kind, action, group, lowestOfFunctionKey, lowestOfChiefButton] : cases) {
        const KeyFunction function{kind, action, {.groupName = group}};
        EXPECT_EQ((KeySettings{FunctionKey, function}.GetLowestStationId(List())),
                  lowestOfFunctionKey);
        EXPECT_EQ((KeySettings{ChiefButton, function}.GetLowestStationId(List())),
                  lowestOfChiefButton);
    }

    // Binding to a group that still allows broadcasting leaves station 0 alone; binding to B lifts
    // it to the lowest permitted number.
    KeySettings key{.stationId = 0};
    key.ChangeBinding(BindingToGroup(List(), ElementWidth::Bit, "M"), List());
    EXPECT_EQ(key.stationId, 0);
    key.ChangeBinding(BindingToGroup(List(), ElementWidth::Bit, "B"), List());
    EXPECT_EQ(key.stationId, 1);
}

} // namespace
} // namespace pelmo::test
