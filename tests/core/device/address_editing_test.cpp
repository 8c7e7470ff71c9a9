/*
 * Tests the way from typed text to a stored address list: filters for the characters, batches of
 * numbered elements, new groups and the draft whose rows are edited. Listing turns a group into
 * one line of names and hexadecimal addresses, so an expectation shows content and order together.
 * Refusals are compared by their message through ErrorOf.
 */
#include "core/device/address_list_draft.h"
#include "core/device/address_list_format.h"
#include "core/device/address_text.h"
#include "core/device/new_group.h"
#include "core/support/messages.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

ElementGroup Words(std::vector<AddressElement> items = {})
{
    return {"W", ElementWidth::Word, AccessCode::SingleWrite, 1, std::move(items)};
}

ElementGroup RegisterBits()
{
    return {"B", ElementWidth::Bit, AccessCode::InRegister};
}

/// "X7=10.E X10=10.F"
std::string Listing(const ElementGroup& group)
{
    std::string text;
    for (const AddressElement& element : group.items)
        text += (text.empty() ? "" : " ") + element.name + "=" + AddressText(group, element);
    return text;
}

ElementBatch Batch(std::string address, std::optional<BatchNumbering> numbering = {},
                   std::size_t position = 0)
{
    return {"W", "X", std::move(address), position, std::move(numbering)};
}

TEST(AddressText, FiltersWhatIsTyped)
{
    // The filter judges text that is still being typed, so an empty cell and a trailing dot pass.
    // "0000A" fails on its length, not its value: four digits are the most before the dot.
    for (const char* text : {"", "1A2", "1A2.", "FFFF.F"})
        EXPECT_TRUE(IsAddressCellText(RegisterBits(), text)) << text;
    for (const char* text : {".", ".1", "1.23", "1..", "12345", "0000A", "G"})
        EXPECT_FALSE(IsAddressCellText(RegisterBits(), text)) << text;
    EXPECT_TRUE(IsAddressCellText(Words(), "12A4"));
    EXPECT_FALSE(IsAddressCellText(Words(), "1.2"));

    for (const char* text : {"", "00FFFF", "12.34", "1..2"})
        EXPECT_TRUE(IsAddressFieldText(text)) << text;
    for (const char* text : {"10000", "0000001", "1.G"})
        EXPECT_FALSE(IsAddressFieldText(text)) << text;

    for (const char* text : {"", "Motor 1", "END", "A:END:"})
        EXPECT_TRUE(IsElementNameText(text)) << text;
    // A name must survive the list file, so the separators are refused, and so are the keywords at
    // the start, even after a blank. Further in, as in "A:END:", a keyword is taken.
    for (const char* text : {"a;b", "a=b", "END:", " LIST:x", "[ADDRESS]", "DLLNAME:x"})
        EXPECT_FALSE(IsElementNameText(text)) << text;
}

TEST(ElementBatch, NumbersNamesAndAddresses)
{
    // The numbering holds base, first number, count and address step. In base 8 the names go 7,
    // 10, 11 while the addresses go 100, 102, 104. In a bit group the bit counts up by one and the
    // step moves the word: after 10.E and 10.F comes 12.0.
    const std::tuple<ElementGroup, ElementBatch, const char*> cases[] = {
        {Words(), Batch(""), "X=0"},
        {Words(), Batch("100", {{8, "7", 3, 2}}), "X7=100 X10=102 X11=104"},
        {Words(), Batch("0", {{16, "9", 3}}), "X9=0 XA=1 XB=2"},
        {Words(), Batch("FFFE", {{10, "99", 3}}), "X99=FFFE X100=FFFF"},
        {Words(), Batch("0", {{10, "65535", 1}}), "X65535=0"},
        {Words(), Batch("0", {{10, "0", 0}}), ""},
        {RegisterBits(), Batch("10.E", {{10, "0", 4, 2}}), "X0=10.E X1=10.F X2=12.0 X3=12.1"}};
    for (auto [group, batch, listing] : cases) {
        AddElements(group, batch, {});
        EXPECT_EQ(Listing(group), listing);
    }
}

TEST(ElementBatch, RefusesWhatIsIncomplete)
{
    const std::tuple<ElementGroup, ElementBatch, const char*> cases[] = {
        {Words(), {"W", " ", "0"}, msg::kElementNameEmpty},
        {Words(), Batch("0", {{10, "", 3}}), msg::kStartNumberEmpty},
        {Words(), Batch("0", {{10, "65535", 2}}), msg::kBatchTooLong},
        {Words(), Batch("12.3"), msg::kAddressFormat},
        {Words(), Batch("12G"), msg::kAddressCharacters},
        {RegisterBits(), Batch("12"), msg::kAddressFormat},
        {RegisterBits(), Batch("12.34"), msg::kAddressFormat},
        {RegisterBits(), Batch("12.."), msg::kAddressFormat}};
    for (const auto& entry : cases) {
        EXPECT_EQ(ErrorOf([&] { BuildElements(std::get<0>(entry), std::get<1>(entry)); }),
                  std::get<2>(entry));
    }
}

TEST(ElementBatch, InsertsAtItsPositionAndReplacesInPlace)
{
    ElementGroup group = Words({{"X1", 1}, {"A", 2}, {"X2", 3}});
    // The batch makes X0 to X3 at 10 to 13. X2 may be replaced and takes 12 where it stands, X1
    // may not and keeps 1, and the new X0 and X3 go in at position 2, before X2.
    AddElements(group, Batch("10", {{10, "0", 4}}, 2),
                [](const std::string& name) { return name == "X2"; });
    EXPECT_EQ(Listing(group), "X1=1 A=2 X0=10 X3=13 X2=12");
}

TEST(NewGroup, GetsItsAccessCodeFromTheOptions)
{
    using enum ElementWidth;
    const std::tuple<GroupOptions, AccessCode, int> cases[] = {
        {{"G", Bit, true, true}, AccessCode::Plain, 1},
        {{"G", Bit, false, true}, AccessCode::SingleWrite, 1},
        {{"G", Bit, false, false}, AccessCode::InRegister, 1},
        {{"G", Word, true, true}, AccessCode::SingleWrite, 1},
        {{"G", Word, false, false}, AccessCode::Plain, 1},
        {{" G ", Dword, false, true, 2}, AccessCode::Plain, 2}};
    for (const auto& [options, code, interval] : cases)
        EXPECT_EQ(BuildGroup({}, options), (ElementGroup{"G", options.width, code, interval}));
}

TEST(NewGroup, NeedsANewAsciiNameAndRoom)
{
    std::vector<ElementGroup> groups(250, Words());
    const auto errorFor = [&](const char* name) {
        // The group is built before push_back runs, so a refused name leaves the count alone. "w"
        // differs from "W" by case and becomes number 251, the last that fits.
        return ErrorOf([&] { groups.push_back(BuildGroup(groups, {name})); });
    };
    EXPECT_EQ(errorFor(" "), msg::kGroupNameEmpty);
    EXPECT_EQ(errorFor("\xD6\xD0"), msg::kGroupNameFormat);
    EXPECT_EQ(errorFor("W "), msg::kGroupNameExists);
    EXPECT_EQ(errorFor("w"), "no error");
    EXPECT_EQ(errorFor("last"), msg::kTooManyGroups);
}

TEST(AddressListDraft, ReadsBackOnlyCompleteRows)
{
    AddressListDraft draft({Words({{"A", 1}, {"B", 2}}), RegisterBits()});
    draft.SetName(0, "");
    // Row 0 loses its name and drops out on reading back, row 4 is trimmed to C, and the empty
    // rows 2 and 3 are skipped.
    draft.SetName(4, " C ");
    EXPECT_EQ(draft.GetRowCount(), 15U);

    for (const char* address : {"", "XY", "1.2"}) {
        draft.SetAddressText(4, address);
        EXPECT_EQ(ErrorOf([&] { draft.ShowGroup(1); }), msg::kAddressFormat);
        EXPECT_EQ(Listing(draft.GetShownGroup()), "A=1 B=2");
    }
    draft.SetAddressText(4, "0");
    draft.ShowGroup(1);
    EXPECT_EQ(Listing(draft.Groups()[0]), "B=2 C=0");
}

TEST(AddressListDraft, KeepsAnAddressThatCouldNotBeTypedButNoUselessBit)
{
    AddressListDraft draft({Words({{"A", 0x12345}, {"B", 1, 3}})});
    // 12345 has five digits, more than a cell takes, but an untouched row keeps its number. Bit 3
    // means nothing in a word group and is dropped without counting as a change.
    draft.ReadBack();
    EXPECT_EQ(draft.Groups()[0], Words({{"A", 0x12345}, {"B", 1}}));
    EXPECT_FALSE(draft.IsChanged());
}

TEST(AddressListDraft, FindsRepeatsByValue)
{
    AddressListDraft draft({Words({{"A", 10}, {"B", 2}})});
    // "00A" is hexadecimal for 10, the address of A, though the text differs. Once row 0 has no
    // name it no longer counts as a repeat.
    draft.SetAddressText(1, "00A");
    EXPECT_EQ(ErrorOf([&] { draft.CheckAddress(1); }), msg::kNameOrAddressRepeated);
    draft.SetName(0, "");
    EXPECT_EQ(ErrorOf([&] { draft.CheckAddress(1); }), "no error");
    draft.SetName(0, "B ");
    EXPECT_EQ(ErrorOf([&] { draft.CheckName(0); }), msg::kNameOrAddressRepeated);
}

} // namespace
} // namespace pelmo::test
