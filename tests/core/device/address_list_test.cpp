/*
 * Pins down the address list's text format for writing and reading, and the lookups in a finished
 * list. ItemsOf wraps the given lines in a list of one group, so a case spells out just its items;
 * DeviceWith puts groups into the sample device for the writer. The reader is lenient with
 * hand-edited items, while the writer refuses names that it could not read back.
 */
#include "core/device/address_list_format.h"
#include "core/device/device_files.h"
#include "core/support/messages.h"
#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {

using enum ElementWidth;
using testing::HasSubstr;

namespace {

Device DeviceWith(std::vector<ElementGroup> groups)
{
    Device device = SampleDevice();
    device.m_addressGroups = AddressList(std::move(groups));
    return device;
}

std::vector<AddressElement> ItemsOf(const std::string& lines)
{
    return DecodeAddressList("[ADDRESS]\nLIST:G;16;1;1;\n" + lines + "\nEND:")
        .groups.Groups()
        .at(0)
        .items;
}

} // namespace

TEST(AddressListFormat, IsWrittenAndReadByteForByte)
{
    Device device = DeviceWith({{"M", Bit, AccessCode::Plain, 1, {{"M0", 0}, {"M1", 0x1F}}},
                                {"B", Bit, AccessCode::SingleWrite, 1, {{"a", 10}, {"b", 10, 15}}},
                                {"DD", Dword, AccessCode::Plain, 2, {}}});
    device.m_commBufferLength = 35;
    device.m_highFront = true;
    // The SingleWrite group writes its bits, so 10 with bit 15 becomes a.f, while 0x1F in the
    // Plain group is a bare 1f. The empty group still gets its blank line.
    const Bytes text = Hex("B0 E6 B1 BE BA C5 3A 31 3B") +
                       "\r\nDLLNAME:ModBus Slave.dll;\r\nCANEDIT:1;\r\nCOMMBUFFLTH:35;\r\n"
                       "HIGHFRONT:1;\r\n[ADDRESS]\r\n"
                       "LIST:M;0;1;1;\r\nM0=0;M1=1f;\r\nEND:\r\n"
                       "LIST:B;0;2;1;\r\na=a.0;b=a.f;\r\nEND:\r\n"
                       "LIST:DD;32;1;2;\r\n\r\nEND:\r\n";

    MemoryFiles files;
    WriteAddressListFile(files, device);
    EXPECT_EQ(files.contents["Device/PlcCommunication.add"], text);
    EXPECT_EQ(ReadAddressListFile(files, device.m_deviceName).device, device);
}

TEST(AddressListFormat, TheFirstLineHolds101ItemsAndEveryOther100)
{
    ElementGroup group{"D", Word};
    // 201 items, D0 to D200: 101 on the first line and 100 on the second. That line is then full,
    // hence the empty one before END.
    for (int i = 0; i <= 200; ++i)
        group.items.push_back({"D" + std::to_string(i), i});
    const Bytes text = EncodeAddressList(DeviceWith({group}));
    EXPECT_THAT(text, HasSubstr("D99=63;D100=64;\r\nD101=65;"));
    EXPECT_THAT(text, HasSubstr("D200=c8;\r\n\r\nEND:"));
}

TEST(AddressListFormat, ReadsHandEditedItems)
{
    // Line breaks are dropped, so "lo" and "ng" join. An item counts once its semicolon is
    // reached, an empty address is 0, and a piece without "=" becomes part of the next name or is
    // lost at the end.
    const std::pair<const char*, std::vector<AddressElement>> cases[] = {
        {"  a = 1F ; b=2.A;", {{"a", 31}, {"b", 2, 10}}},
        {"a=1;lo\r\n\r\nng=\n2;", {{"a", 1}, {"long", 2}}},
        {"stray;a=;b=1. 2;", {{"stray;a", 0}, {"b", 1, -1}}},
        {"a=1;stray;", {{"a", 1}}},
        {"a=1", {}},
        {";;;", {}},
    };
    for (const auto& [lines, items] : cases)
        EXPECT_EQ(ItemsOf(lines), items) << lines;

    for (const char* lines : {"a=0x1;", "a=1 .2;", "a=b=1;", "a=100000001;"})
        EXPECT_EQ(ErrorOf([&] { ItemsOf(lines); }), msg::kAddressListError) << lines;
    EXPECT_EQ(ErrorOf([] { DecodeAddressList("LIST:G;0;1;1;\nEND:"); }), msg::kAddressListError);
    // END: is what stores a group, so one without it is missing from the result.
    EXPECT_TRUE(DecodeAddressList("[ADDRESS]\nLIST:G;0;1;1;\na=1;").groups.Groups().empty());
}

TEST(AddressListFormat, RefusesToWriteANameThatWouldNotReadBack)
{
    // Read back, "a=b" would be an error and " a" would lose its blank.
    for (const char* name : {"a=b", "END:1", " a", "DLLNAME:x"}) {
        const Device device = DeviceWith({{"D", Word, AccessCode::Plain, 1, {{name, 1}}}});
        EXPECT_THAT(ErrorOf([&] { EncodeAddressList(device); }),
                    HasSubstr(msg::kSaveAddressListFailed))
            << name;
    }
}

TEST(AddressListFormat, ThePlugInMustBeABareFileName)
{
    const auto read = [](const std::string& line) {
        Device device;
        return ErrorOf([&] { ReadAddressListHeader(line, device); });
    };
    // In the last two the separator is a character of its own: "/" is no trail byte, and the two
    // \x95 pair up before the backslash.
    for (const char* line : {"", "DLLNAME:;", "DLLNAME:x.dll", "DLLNAME:../x.dll;", "DLLNAME:..;",
                             "DLLNAME:..\\x.dll;", "DLLNAME:C:x.dll;", "DLLNAME:\x95/x.dll;",
                             "DLLNAME:\x95\x95\\x.dll;"})
        EXPECT_EQ(read(line), msg::kAddressListError) << line;
    EXPECT_EQ(read("DLLNAME:\x95\\.dll;"), "no error") << "a trail byte is no backslash";
}

TEST(AddressList, TheFirstMatchWins)
{
    const AddressList list({{"G", Word, AccessCode::Plain, 1, {{"a", 1}, {"a", 2}, {"b", 1}}},
                            {"G", Bit, AccessCode::InRegister, 1, {{"c", 3, 4}}}});
    // Width, group name and element name must all match, case included. c lies in the bit group of
    // the same name, so asking with Word finds nothing.
    EXPECT_EQ(list.GetElementAddress({Word, "G", "a"}), 1);
    EXPECT_EQ(list.GetElementAddress({Word, "G", "c"}), std::nullopt);
    EXPECT_EQ(list.GetElementAddress({Word, "g", "a"}), std::nullopt);
    EXPECT_EQ(list.GetElementNameByAddress(1, 0, 0), "a");
    EXPECT_EQ(list.GetElementNameByAddress(3, 1, 4), "c");
    EXPECT_EQ(list.GetElementNameByAddress(3, 1, 0), "");
    EXPECT_EQ(list.GetElementNameByAddress(1, 2, 0), "");
    EXPECT_TRUE(list.AddressExists(2, true));
    // Address 3 is held only by the bit group, which counts with false but not with true.
    EXPECT_FALSE(list.AddressExists(3, true));
    EXPECT_TRUE(list.AddressExists(3, false));
}

} // namespace pelmo::test
