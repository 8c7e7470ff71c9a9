#include "core/device/address_list_format.h"
#include "core/device/device_files.h"
#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {

using testing::ElementsAre;

namespace {

constexpr char kListPath[] = "Device/PlcCommunication.add";
constexpr char kBackupPath[] = "Device/PlcCommunication.add.bak";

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
    EXPECT_FALSE(DescribesDevice(text + "END:\r\n", device));
}

TEST(DamagedAddressList, AnotherListThatIsInstalledIsKeptAsTheOneBackup)
{
    MemoryFiles files;
    const BareName device = SampleDevice().m_deviceName;
    EXPECT_EQ(InstallAddressListFile(files, device, "first"), std::nullopt);
    EXPECT_EQ(files.contents, (std::map<std::string, Bytes>{{kListPath, "first"}}));

    files.readOnly = true;
    EXPECT_EQ(InstallAddressListFile(files, device, "first"), std::nullopt) << "nothing to write";
    EXPECT_THROW(InstallAddressListFile(files, device, "second"), Error);
    EXPECT_EQ(files.contents, (std::map<std::string, Bytes>{{kListPath, "first"}}));

    files.readOnly = false;
    EXPECT_EQ(InstallAddressListFile(files, device, "second"), kBackupPath);
    EXPECT_EQ(InstallAddressListFile(files, device, "third"), kBackupPath);
    EXPECT_EQ(files.contents,
              (std::map<std::string, Bytes>{{kListPath, "third"}, {kBackupPath, "second"}}));
    EXPECT_THAT(ListDevices(files), ElementsAre(device));
}

} // namespace pelmo::test
