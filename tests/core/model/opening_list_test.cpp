/*
 * Follows address list files through opening a project, choosing a device, saving from the editor
 * and saving the project, all in memory. A project may carry its own copy of a list while the
 * device has one on disk, and either can be damaged. The tests compare file contents around each
 * step: opening replaces the disk list when both texts are whole and keeps the old one as a
 * backup; otherwise the file stays as it was and a notice names the damaged or unreadable text.
 * The last test opens the example with its list cut at every length.
 */
#include "core/device/address_list_format.h"
#include "core/device/device_files.h"
#include "core/model/document.h"
#include "core/model/edit/device_choice.h"
#include "core/model/element/register_element.h"
#include "core/support/messages.h"
#include "support/core/memory_files.h"
#include "support/core/project_bytes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace pelmo::test {

using testing::IsEmpty;

namespace {

constexpr char kListPath[] = "Device/PlcCommunication.add";

// A file that cannot be opened fails the test without stopping it, and the result is then empty.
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
    // A missing file gives nullopt, not empty bytes, so creating or deleting an empty file still
    // counts as a change.
    const auto bytesOf = [](const Files& files, const std::string& name) {
        const auto file = files.find(name);
        return file == files.end() ? std::nullopt : std::optional(file->second);
    };
    std::vector<std::string> changed;
    // The first map yields the names that are gone and the second the new ones. A changed file is
    // in both, and the count keeps it from being listed twice.
    for (const Files* files : {&before, &after}) {
        for (const auto& [name, bytes] : *files) {
            if (bytesOf(before, name) != bytesOf(after, name) && !std::ranges::count(changed, name))
                changed.push_back(name);
        }
    }
    return changed;
}

/// The last "END:" becomes "ENDx", so that the last group is lost.
Bytes Damaged(Bytes list)
{
    // Both strings are four bytes long, so the length of the list stays the same. If the text had
    // no "END:", rfind would return npos and replace would throw.
    list.replace(list.rfind("END:"), 4, "ENDx");
    return list;
}

/// The texts of the files in "Device".
std::set<Bytes> DeviceFolder(const MemoryFiles& files)
{
    // Texts are collected instead of names, so the tests need not know what a backup is called;
    // equal files count once.
    std::set<Bytes> texts;
    for (const auto& [path, bytes] : files.contents) {
        if (path.starts_with("Device/"))
            texts.insert(bytes);
    }
    return texts;
}

enum class Kind { Absent, Whole, Damaged };

} // namespace

// Two states of the list on disk and three of the project's copy make six runs. Each run has its
// own files and document and takes them through all the steps in turn, so a later step works on
// what the earlier ones left behind.
TEST(AddressListFiles, SurviveEveryOpeningDeviceChoiceAndEditorSave)
{
    const BareName device = *BareName::From("Plc");
    const Bytes copy = *ProjectBytes().list;
    // A list of its own on disk, which binds the same names.
    const Bytes installed = copy + "the device's own remark\r\n";
    const ListNotice damagedFile{msg::kAddressListDamaged, kListPath};
    const ListNotice damagedCopy{msg::kProjectListDamaged, "in.opf"};

    for (const Kind list : {Kind::Whole, Kind::Damaged}) {
        for (const Kind ownCopy : {Kind::Absent, Kind::Whole, Kind::Damaged}) {
            SCOPED_TRACE(testing::Message() << "list " << static_cast<int>(list) << ", copy "
                                            << static_cast<int>(ownCopy));
            ProjectBytes file;
            file.list = ownCopy == Kind::Absent    ? std::nullopt
                        : ownCopy == Kind::Damaged ? std::optional(Damaged(copy))
                                                   : std::optional(copy);
            // The flag has to agree with the piece above: 00 without a copy, 01 with one, be it
            // whole or damaged.
            file.embedFlag = ownCopy == Kind::Absent ? "00" : "01";
            const Bytes before = list == Kind::Whole ? installed : Damaged(installed);
            MemoryFiles files;
            files.contents = {{"in.opf", file.Join()}, {kListPath, before}};
            // Every list that the device's file has held.
            std::set<Bytes> held{before};
            CRZ42TextDoc document(files);

            // Opening writes only a whole copy, and only over a whole list.
            const OpeningNotes notes = document.LoadProject("in.opf");
            const bool replaced = list == Kind::Whole && ownCopy == Kind::Whole;
            EXPECT_EQ(files.contents[kListPath], replaced ? copy : before);
            // This has to be an ASSERT, since the lines below dereference the backup.
            ASSERT_EQ(notes.backup.has_value(), replaced);
            if (replaced) {
                EXPECT_EQ(files.contents[notes.backup->string()], before);
            }
            // At most one notice is expected. If both texts are damaged, the project's copy is the
            // one named; a whole copy beside a damaged file still gives the file's notice, because
            // the file was not replaced.
            const std::optional<ListNotice> left = ownCopy == Kind::Damaged ? damagedCopy
                                                   : list == Kind::Damaged
                                                       ? damagedFile
                                                       : std::optional<ListNotice>();
            EXPECT_EQ(notes.left, left);
            EXPECT_EQ(notes.failure, std::nullopt);
            // If nothing was replaced, this is the text already in the set and the set stays the
            // same.
            held.insert(files.contents[kListPath]);

            // The editor hears of the copy that is shown in part and of the file that it replaces.
            std::vector<ListNotice> notices;
            if (ownCopy == Kind::Damaged)
                notices.push_back({msg::kProjectListShownInPart, "in.opf"});
            if (list == Kind::Damaged)
                notices.push_back({msg::kAddressListSaveKeepsCopy, kListPath});
            EXPECT_EQ(document.GetAddressListNotices(), notices);

            // Choosing the device reads its file and writes nothing.
            const auto beforeChoice = files.contents;
            std::optional<ListNotice> choice;
            // The notice that ChooseDevice returns leaves the lambda through the captured
            // variable.
            document.EditDevice(
                [&](Project& project) { choice = ChooseDevice(project, files, device); });
            EXPECT_EQ(files.contents, beforeChoice);
            EXPECT_EQ(choice, list == Kind::Damaged ? std::optional<ListNotice>(
                                                          {msg::kAddressListReadInPart, kListPath})
                                                    : std::nullopt);
            // The chosen device takes its list from disk, so a notice about the project's copy is
            // gone by now. What can remain is the one about a damaged file.
            EXPECT_EQ(document.GetAddressListNotices().size(), list == Kind::Damaged ? 1U : 0U);

            // The editor's OK keeps what it writes over.
            Device edited = document.GetDevice();
            edited.m_addressGroups.InsertElement(0, 0, {"M99", 0x99, 0});
            // Has to be taken before the save, which replaces this text; the backup is compared
            // with it.
            const Bytes shown = files.contents[kListPath];
            const auto backup = WriteAddressListFile(files, edited);
            ASSERT_TRUE(backup.has_value());
            EXPECT_EQ(files.contents[backup->string()], shown);
            EXPECT_EQ(ReadAddressListFile(files, device).device.m_addressGroups,
                      edited.m_addressGroups);
            held.insert(files.contents[kListPath]);

            // Two more projects, each with its own copy, replace the list in turn.
            for (const char* remark : {"first", "second"}) {
                // The remark at the end changes the bytes, but the list can still be read whole.
                // The file on disk is whole too since the editor's save, so both openings replace
                // it and both need a backup.
                ProjectBytes other;
                *other.list += remark;
                files.contents["other.opf"] = other.Join();
                EXPECT_TRUE(document.LoadProject("other.opf").backup.has_value());
                held.insert(files.contents[kListPath]);
            }
            const std::set<Bytes> kept = DeviceFolder(files);
            // The file has been replaced three times by now, or four if the first opening did so
            // as well. Each text it held must still be in the folder, as the current list or as a
            // backup.
            for (const Bytes& text : held)
                EXPECT_TRUE(kept.contains(text)) << text;
            // The backups lie in the same folder as the list, yet the device must be listed just
            // once.
            EXPECT_THAT(ListDevices(files), testing::ElementsAre(device));
        }
    }
}

TEST(AddressListFiles, ThatWereReadInPartAreSavedWithTheProjectAsTheyWere)
{
    // "M19:13;M20" is a name that no whole list can hold, so only the damaged text will do.
    Bytes damaged = *ProjectBytes().list;
    damaged.replace(damaged.find("M19="), 4, "M19:");
    // With true, the damaged text is the project's copy and the list on disk is whole. With false,
    // the project has no copy and the damaged list is on disk. Either way the damaged bytes must
    // reach the saved project unchanged.
    for (const bool embedded : {true, false}) {
        SCOPED_TRACE(embedded);
        ProjectBytes file;
        file.list = embedded ? std::optional(damaged) : std::nullopt;
        file.embedFlag = embedded ? "01" : "00";
        MemoryFiles files;
        files.contents = {{"in.opf", file.Join()},
                          {kListPath, embedded ? *ProjectBytes().list : damaged}};
        CRZ42TextDoc document(files);
        ASSERT_TRUE(document.LoadProject("in.opf").left.has_value());

        document.SaveProject("out.opf");
        EXPECT_THAT(files.contents["out.opf"], testing::HasSubstr(damaged));
        CRZ42TextDoc reopened(files);
        EXPECT_EQ(reopened.LoadProject("out.opf").left,
                  (ListNotice{msg::kProjectListDamaged, "out.opf"}));
        // The reopened project reads the damaged text from its own copy and must arrive at the
        // same device as before the save.
        EXPECT_EQ(reopened.GetDevice(), document.GetDevice());
    }
}

TEST(AddressListFiles, AreNeverWrittenOverWhenTheyCannotBeRead)
{
    MemoryFiles files;
    files.contents = {{"in.opf", ProjectBytes().Join()}, {kListPath, "secret"}};
    // The file is there but reading it fails. That differs from a missing file, because here a
    // save could destroy something.
    files.unreadable = {kListPath};
    CRZ42TextDoc document(files);

    EXPECT_EQ(document.LoadProject("in.opf").left,
              (ListNotice{msg::kAddressListUnreadable, kListPath}));
    EXPECT_EQ(document.GetAddressListNotices(),
              (std::vector<ListNotice>{{msg::kAddressListUnreadable, kListPath}}));
    EXPECT_EQ(ErrorOf([&] { WriteAddressListFile(files, document.GetDevice()); }),
              std::string(msg::kSaveAddressListFailed) + "\n" + msg::kAddressListNotCopied);
    // Still two files, so no backup was made either: the save stops when the old list cannot be
    // copied.
    EXPECT_EQ(files.contents.size(), 2U);
    EXPECT_EQ(files.contents[kListPath], "secret");
}

TEST(OpeningTheExample, ChangesNoListThatWasNotReadWholeAndWritesOnlyListsThatReadBack)
{
    const Bytes list = Resource("Device/ModbusCommunication.add");
    const std::string listPath = "Device/ModbusCommunication.add";
    const Files shipped{{"example.opf", Resource("examples/PumpStation.opf")}, {listPath, list}};
    int refused = 0;
    int damaged = 0;
    int rewritten = 0;
    // The bound includes list.size(), so the uncut list is tried as well; length 0 gives an empty
    // file.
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
            // A refused opening must not leave a half-done change behind. ASSERT ends the test at
            // the first bad length, so thousands of lengths do not repeat the same failure.
            ASSERT_THAT(Changes(before, files.contents), IsEmpty());
            continue;
        }
        if (notes.left) {
            ++damaged;
            ASSERT_THAT(Changes(before, files.contents), IsEmpty());
            continue;
        }
        const Bytes& written = files.contents[listPath];
        // An opening without a notice may also leave the file as it is; the checks below are for
        // the lengths at which it was written.
        if (written != cut) {
            ++rewritten;
            // A cut can leave a text that still reads as a whole list, and then replacing it is
            // allowed. The new text must decode to the list that the document holds, and the
            // backup must hold the cut text.
            ASSERT_TRUE(DecodeAddressList(cut).whole);
            ASSERT_EQ(DecodeAddressList(written), DecodedAddressList{document.GetAddressList()});
            ASSERT_TRUE(notes.backup.has_value());
            ASSERT_EQ(files.contents[notes.backup->string()], cut);
        }
    }
    // Without these counts the loop could pass although one of its branches was not reached.
    EXPECT_GT(refused, 0);
    EXPECT_GT(damaged, 16000);
    EXPECT_GT(rewritten, 0);
}

} // namespace pelmo::test
