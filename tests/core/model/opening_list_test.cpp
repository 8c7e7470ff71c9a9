#include "core/device/address_list_format.h"
#include "core/device/device_files.h"
#include "core/model/document.h"
#include "core/model/element/register_element.h"
#include "support/core/memory_files.h"
#include "support/core/project_bytes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace pelmo::test {

using testing::IsEmpty;

namespace {

constexpr char kListPath[] = "Device/PlcCommunication.add";
constexpr char kBackupPath[] = "Device/PlcCommunication.add.bak";

Bytes Resource(const std::string& name)
{
    std::ifstream file(std::string(RESOURCES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

using Files = std::map<std::string, Bytes>;

/// The names of the files that are new, gone or changed.
std::vector<std::string> Changes(const Files& before, const Files& after)
{
    const auto bytesOf = [](const Files& files, const std::string& name) {
        const auto file = files.find(name);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    };
    std::vector<std::string> changed;
    for (const Files* files : {&before, &after}) {
        for (const auto& [name, bytes] : *files) {
            if (bytesOf(before, name) != bytesOf(after, name) && !std::ranges::count(changed, name))
                changed.push_back(name);
        }
    }
    return changed;
}

class OpeningAList : public testing::Test
{
protected:
    OpeningNotes Open(const ProjectBytes& file)
    {
        files.contents["in.opf"] = file.Join();
        return document.LoadProject("in.opf");
    }

    MemoryFiles files;
    CRZ42TextDoc document{files};
};

} // namespace

TEST_F(OpeningAList, LeavesADamagedListAsItIsAndKeepsTheMadeUpNamesInTheProject)
{
    // The last group, which holds the double word DD0 of the second register, loses its "END:".
    ProjectBytes file = FullProjectBytes();
    const Bytes damaged = file.list->substr(0, file.list->size() - 6);
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded);
        files.contents = {{kListPath, embedded ? "older" : damaged}};
        file.list = embedded ? std::optional(damaged) : std::nullopt;
        file.embedFlag = embedded ? "01" : "00";

        const OpeningNotes notes = Open(file);
        EXPECT_EQ(notes.damagedList, kListPath);
        EXPECT_EQ(files.contents[kListPath], damaged);
        const auto* dword = document.GetScreens()[0].elements[3].As<CRegisterElement>();
        EXPECT_EQ(document.GetAddressList().GetElementAddress(dword->m_binding), 0x200);

        document.SaveProject("out.opf");
        EXPECT_EQ(files.contents[kListPath], damaged);
        CRZ42TextDoc saved(files);
        files.contents.erase(kListPath);
        EXPECT_EQ(saved.LoadProject("out.opf").damagedList, std::nullopt);
        EXPECT_EQ(saved.GetDevice(), document.GetDevice()) << "the project has its own copy";
    }
}

TEST_F(OpeningAList, KeepsTheListThatTheProjectsCopyReplaces)
{
    files.contents = {{kListPath, "older"}, {kBackupPath, "oldest"}};
    const OpeningNotes notes = Open(ProjectBytes());
    EXPECT_EQ(notes.backup, kBackupPath);
    EXPECT_EQ(files.contents[kBackupPath], "older");
    EXPECT_EQ(files.contents[kListPath], ProjectBytes().list);

    EXPECT_EQ(Open(ProjectBytes()).backup, std::nullopt) << "the copy is there already";
    EXPECT_EQ(files.contents[kBackupPath], "older");
}

TEST(OpeningTheExample, ChangesNoListThatWasNotReadWholeAndWritesOnlyListsThatReadBack)
{
    const Bytes list = Resource("Device/ModbusCommunication.add");
    const std::string listPath = "Device/ModbusCommunication.add";
    const std::string backupPath = listPath + ".bak";
    const Files shipped{{"example.opf", Resource("examples/PumpStation.opf")}, {listPath, list}};
    int refused = 0;
    int damaged = 0;
    int rewritten = 0;
    for (std::size_t length = 0; length <= list.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes cut = list.substr(0, length);
        MemoryFiles files;
        files.contents = shipped;
        files.contents[listPath] = cut;
        const Files before = files.contents;
        CRZ42TextDoc document(files);

        OpeningNotes notes;
        try {
            notes = document.LoadProject("example.opf");
        } catch (const Error&) {
            ++refused;
            ASSERT_THAT(Changes(before, files.contents), IsEmpty());
            continue;
        }
        if (notes.damagedList) {
            ++damaged;
            ASSERT_THAT(Changes(before, files.contents), IsEmpty());
            continue;
        }
        const Bytes& written = files.contents[listPath];
        if (written != cut) {
            ++rewritten;
            ASSERT_TRUE(DecodeAddressList(cut).whole);
            ASSERT_EQ(DecodeAddressList(written), DecodedAddressList{document.GetAddressList()});
            ASSERT_EQ(files.contents[backupPath], cut);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(damaged, 16000);
    EXPECT_GT(rewritten, 0);
}

} // namespace pelmo::test
