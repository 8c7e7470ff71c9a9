/*
 * Checks the names made up for addresses that a project stores as numbers, when the address list
 * may lack them. Bind and BindRun look for a stored address in the list, add groups and elements
 * where needed, and return names that must lead back to that very address. The tests start from
 * empty lists, from lists with misleading names and from partly filled ones.
 */
#include "core/model/element/address_names.h"

#include <gtest/gtest.h>

namespace pelmo::test {

using enum ElementWidth;
using enum AccessCode;

TEST(AddressNames, EachRecordMakesUpItsOwnKindOfGroup)
{
    // The address and the bit are named in hex, so bit 11 of 0x1F becomes "B1F-B". The last number
    // is the index of the group.
    const StoredAddress plain{0x1F, 0, false, 10};
    const StoredAddress inRegister{0x1F, 11, true, 10};
    // The same stored address gives groups that differ in access code and register count,
    // depending on the kind of record it comes from. The group's index is written in decimal,
    // except that a double word of the Register style turns 10 into "a".
    const struct
    {
        NameStyle style;
        StoredAddress stored;
        ElementGroup group;
    } cases[] = {
        {NameStyle::Light, plain, {"BIT10", Bit, Plain, 1, {{"B1F", 0x1F}}}},
        {NameStyle::Light, inRegister, {"BIT10", Bit, InRegister, 1, {{"B1F-B", 0x1F, 11}}}},
        {NameStyle::FunctionKey, plain, {"WORD10", Word, Plain, 1, {{"W1F", 0x1F}}}},
        {NameStyle::ChiefButton, plain, {"DWORD10", Dword, Plain, 2, {{"DW1F", 0x1F}}}},
        {NameStyle::Register, plain, {"WORD10", Word, InRegister, 0, {{"W1F", 0x1F}}}},
        {NameStyle::Register, plain, {"DWORDa", Dword, Plain, 2, {{"DW1F", 0x1F}}}},
        {NameStyle::Chart, plain, {"WORD10", Word, InRegister, 1, {{"W1F", 0x1F}}}},
        {NameStyle::TableWord, plain, {"WORD10", Word, InRegister, 0, {{"W1F", 0x1F}}}},
    };
    for (const auto& [style, stored, group] : cases) {
        AddressList list;
        AddressNames names(list, false, 2);
        EXPECT_EQ(names.Bind(stored, group.width, style),
                  (DeviceBinding{group.width, group.name, group.items[0].name}));
        EXPECT_EQ(list.Groups().at(10), group);
        // The group must stand at its stored index, so the ones before it are filled with unnamed
        // placeholders.
        EXPECT_EQ(list.Groups()[9], (ElementGroup{"", Placeholder, Plain, 1}));
        EXPECT_TRUE(names.IsListRebuilt());
    }
}

TEST(AddressNames, ANameNeverLeadsToAnotherAddressThanTheStoredOne)
{
    // Each name here is a trap: "W5" belongs to address 6, "twin" finds 7 before 8, and the second
    // "WORD2" is hidden by the first. The name usually made for group 2 is taken as well.
    AddressList list({{"WORD2", Word, Plain, 1, {{"W5", 6}, {"twin", 7}, {"twin", 8}}},
                      {"WORD2", Word, Plain, 1, {{"hidden", 9}}}});
    AddressNames names(list, false, 1);
    for (const auto& [group, address] : {std::pair(0, 5), {0, 8}, {1, 9}, {2, 1}}) {
        const auto resolved =
            list.Resolve(names.Bind({address, 0, false, group}, Word, NameStyle::Register));
        // Resolving goes by name alone, as any later user of the binding would, so a clash shows
        // up as a wrong index or address.
        ASSERT_TRUE(resolved);
        EXPECT_EQ(std::pair(static_cast<int>(resolved->groupIndex), resolved->address),
                  std::pair(group, address));
    }
}

TEST(AddressNames, AlarmRowsStayTogether)
{
    AddressList list({{"B", Bit, InRegister, 1, {{"first", 1, 15}, {"third", 2, 1}, {"z", 9}}}});
    AddressNames names(list, false, 1);
    // Three alarms from bit 15 of register 1 continue with bits 0 and 1 of register 2. Bit 2 is
    // added for the row after the last alarm. Existing names are kept, and the new ones go in
    // between.
    names.BindRun({1, 15, true, 0}, 3);
    EXPECT_EQ(list.Groups()[0].items,
              (std::vector<AddressElement>{
                  {"first", 1, 15}, {"B2-0", 2, 0}, {"third", 2, 1}, {"B2-2", 2, 2}, {"z", 9}}));

    // The returned run covers the two alarms only, while the group also gets B6 for the row after
    // them.
    EXPECT_EQ(names.BindRun({4, 0, false, 1}, 2).size(), 2U);
    EXPECT_EQ(list.Groups()[1],
              (ElementGroup{"BIT1", Bit, Plain, 1, {{"B4", 4}, {"B5", 5}, {"B6", 6}}}));
}

// Each section needs one name more than it has alarms. From bit 14 of register 1, two alarms take
// B1-E and B1-F, and the extra name moves on to B2-0.
TEST(AddressNames, AnAlarmSectionNamesItsEmptyRowWhetherOrNotItsGroupExists)
{
    const struct
    {
        StoredAddress start;
        int alarms;
        std::vector<std::string> names;
    } cases[] = {
        {{4, 0, false, 0}, 1, {"B4", "B5"}},
        {{4, 0, false, 0}, 2, {"B4", "B5", "B6"}},
        {{1, 14, true, 0}, 2, {"B1-E", "B1-F", "B2-0"}},
    };
    for (const auto& [start, alarms, names] : cases) {
        const AccessCode code = start.inRegister ? InRegister : Plain;
        // A group that is present but empty must be filled just like one that has to be created.
        for (const bool exists : {false, true}) {
            AddressList list;
            if (exists)
                list = AddressList({{"M", Bit, code, 1}});
            AddressNames naming(list, false, 1);
            const auto run = naming.BindRun(start, alarms);

            std::vector<std::string> made;
            for (const AddressElement& element : list.Groups().at(0).items)
                made.push_back(element.name);
            EXPECT_EQ(made, names) << exists << " " << start.address;
            ASSERT_EQ(std::ssize(run), alarms);
            // The last binding returned belongs to the last alarm, not to the extra row.
            EXPECT_EQ(run.back().elementName, names[alarms - 1]);
            EXPECT_TRUE(naming.IsListRebuilt());
        }
    }
}

} // namespace pelmo::test
