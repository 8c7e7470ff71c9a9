/*
 * Covers lists that were damaged or are about to be overwritten. The decoder keeps the groups it
 * can make out and reports in whole whether the text was intact; DescribesDevice accepts nothing
 * less. InstallAddressListFile saves the old content under a .bak name before it writes and
 * returns that path, or nothing when no backup was needed. MemoryFiles keeps the files in memory,
 * and its readOnly and locked members make writes fail.
 */
#include "core/device/address_list_format.h"
#include "core/device/device_files.h"
#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {

using testing::ElementsAre;

namespace {

constexpr char kListPath[] = "Device/PlcCommunication.add";

/// Each group as its name followed by its elements' names.
std::vector<std::string> Listing(const AddressList& list)
{
    std::vector<std::string> listing;
    for (const ElementGroup& group : list.Groups()) {
        std::string line = group.name + ":";
        for (const AddressElement& item : group.items)
            line += " " + item.name;
        listing.push_back(line);
    }
    return listing;
}

} // namespace

TEST(DamagedAddressList, SaysWhetherTheTextWasReadWhole)
{
    // The first text is odd yet whole: a remark between lists, a second [ADDRESS], an empty group
    // name, blank pieces and a name broken over two lines. The others are not. A list without END:
    // is not stored, and if another LIST: follows, its items pass to that one, so a and b both end
    // up in B. Width 17 costs the text its wholeness but not the group.
    const struct
    {
        const char* text; ///< what follows "[ADDRESS]"
        std::vector<std::string> listing;
        bool whole;
    } cases[] = {
        {"LIST:A;16;1;1;\r\na=1;\r\nEND:\r\na remark\r\n\r\n[ADDRESS]\r\n"
         "LIST:;255;1;1;\r\n;; ;\r\nEND:\r\nLIST:C;32;1;2;\r\nc=1;c\r\n2=2;\r\nEND:",
         {"A: a", ":", "C: c c2"},
         true},
        {"LIST:A;16;1;1;\r\na=1;\r\nEND:\r\nLIST:B;16;1;1;\r\nb=2;", {"A: a"}, false},
        {"LIST:A;16;1;1;\r\na=1;\r\nLIST:B;16;1;1;\r\nb=2;\r\nEND:", {"B: a b"}, false},
        {"LIST:A;17;1;1;\r\na=1;\r\nEND:", {"A: a"}, false},
        {"LIXT:A;16;1;1;\r\na=1;\r\nEND:", {}, false},
        {"LIST:A;16;1;1;\ra=1;b=2;\r\nEND:", {"A:"}, false},
        {"LIST:A;16;1;1;\r\na=1;stray;\r\nEND:", {"A: a"}, false},
        // A piece without "=" runs into the next name, which the editor would refuse.
        {"LIST:A;16;1;1;\r\nM1=1;M2:2;M3=3;\r\nEND:", {"A: M1 M2:2;M3"}, false},
        {"LIST:A;16;1;1;\r\nM1=1;END:x=2;\r\nEND:", {"A: M1 END:x"}, false},
        {"LIST:A;16;1;1;\r\na=1;b=\r\nEND:", {"A: a"}, false},
        // The piece is not carried on, where it would rename k.
        {"LIST:A;16;1;1;\r\nnoequals\r\nEND:\r\nLIST:B;0;1;1;\r\nk=1;\r\nEND:",
         {"A:", "B: k"},
         false},
    };
    for (const auto& [text, listing, whole] : cases) {
        const DecodedAddressList decoded = DecodeAddressList(std::string("[ADDRESS]\r\n") + text);
        EXPECT_EQ(Listing(decoded.groups), listing) << text;
        EXPECT_EQ(decoded.whole, whole) << text;
    }
}

TEST(DamagedAddressList, OnlyAWholeTextDescribesADevice)
{
    const Device device = SampleDevice();
    const Bytes text = EncodeAddressList(device);
    EXPECT_TRUE(DescribesDevice(text, device));
    // The extra END: closes no list. It takes nothing from the groups, yet the text is no longer
    // whole.
    EXPECT_FALSE(DescribesDevice(text + "END:\r\n", device));
}

TEST(DamagedAddressList, EveryListThatIsWrittenOverIsKeptOnceAndFirst)
{
    MemoryFiles files;
    const BareName device = SampleDevice().m_deviceName;
    using Files = std::map<std::string, Bytes>;
    EXPECT_EQ(InstallAddressListFile(files, device, "first"), std::nullopt);
    EXPECT_EQ(files.contents, (Files{{kListPath, "first"}}));

    files.readOnly = true;
    EXPECT_EQ(InstallAddressListFile(files, device, "first"), std::nullopt) << "nothing to write";
    EXPECT_THROW(InstallAddressListFile(files, device, "second"), Error);
    EXPECT_EQ(files.contents, (Files{{kListPath, "first"}})) << "no backup, no list";
    files.readOnly = false;

    // Each call returns the backup of what it replaces: "first", then "second", then "third", and
    // the list ends as "second".
    const auto first = InstallAddressListFile(files, device, "second");
    const auto second = InstallAddressListFile(files, device, "third");
    const auto third = InstallAddressListFile(files, device, "second");
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second) << "also within one second";
    EXPECT_THAT(first->string(), testing::StartsWith(std::string(kListPath) + "."));
    EXPECT_THAT(first->string(), testing::EndsWith(".bak"));
    // This replaces "second", whose content already has a backup, so that path is returned and no
    // new file is made.
    EXPECT_EQ(InstallAddressListFile(files, device, "third"), second) << "kept there already";
    EXPECT_EQ(files.contents, (Files{{kListPath, "third"},
                                     {first->string(), "first"},
                                     {second->string(), "second"},
                                     {third->string(), "third"}}));
    // A list whose write fails stays as it was, and so does every backup.
    files.locked = {kListPath};
    const Files before = files.contents;
    // "third" is backed up already, so it is the write to the list itself that fails here.
    EXPECT_THROW(InstallAddressListFile(files, device, "fourth"), Error);
    EXPECT_EQ(files.contents, before);
    // The backups lie beside the list but are not taken for devices.
    EXPECT_THAT(ListDevices(files), ElementsAre(device));
}

TEST(DamagedAddressList, ANewDevicesEmptyListNeedsNoBackup)
{
    MemoryFiles files;
    Device device = SampleDevice();
    Device empty = device;
    empty.m_addressGroups = {};
    EXPECT_EQ(WriteAddressListFile(files, empty), std::nullopt);
    // The list that is replaced has no groups, so nothing worth keeping is lost. The next write
    // would lose the groups themselves, and a backup is made.
    EXPECT_EQ(WriteAddressListFile(files, device), std::nullopt);
    empty.m_highFront = !empty.m_highFront;
    EXPECT_TRUE(WriteAddressListFile(files, empty).has_value()) << "the groups were kept";
}

} // namespace pelmo::test
