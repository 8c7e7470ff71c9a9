/*
 * Follows the device's address list file when a project is opened, a device is chosen or the list
 * is edited, with damage either in that file or in the copy inside the project. Each test writes
 * the files first, acts through the window, and then compares three things: the messages to the
 * user, the line in the status bar and the bytes on disk. A list that is replaced must survive as
 * a backup, and a damaged one must not be changed merely by being read.
 */
#include "core/device/address_list_format.h"
#include "core/model/element/register_element.h"
#include "core/support/messages.h"
#include "platform/text.h"
#include "support/app/frame_test.h"

#include <QLabel>

namespace pelmo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OpeningListTest : public FrameTest
{
protected:
    /// A project with a register on DD0, saved with or without its own copy of the list.
    QString MakeProject(bool embedded)
    {
        CRegisterElement dword;
        dword.m_binding = {ElementWidth::Dword, "DD", "DD0"};
        Project project = SampleProject();
        project.GetCurScreen().elements = {dword};
        project.m_device.m_embedAddressList = embedded;
        // A separate document writes the project, so the window's own document is untouched until
        // the test opens the file.
        CRZ42TextDoc other(files);
        other.NewProject(project);
        other.SaveProject(ToPath(folder.filePath("plant.opf")));
        return folder.filePath("plant.opf");
    }

    QString NativeName(const std::filesystem::path& path) const
    {
        return QDir::toNativeSeparators(FromPath(path));
    }

    /// The last group, "DD", loses its "END:".
    Bytes DamageList()
    {
        Bytes damaged = EncodeAddressList(SampleDevice());
        // Six bytes are "END:" and its line break, 4 + 2. The entries of the group stay, and just
        // its closing line is missing.
        damaged.resize(damaged.size() - 6);
        files.Replace(listPath, damaged, "");
        return damaged;
    }

    QString Pane() const { return Find<QLabel>(frame, "messagePane").text(); }

    /// The one backup of the device's list.
    std::filesystem::path Backup() const
    {
        const QStringList backups = QDir(folder.filePath(kDeviceFolder)).entryList({"*.bak"});
        // A failed count does not end the test. With no backup, value(0) gives an empty string
        // instead of reading past the end, and the checks on the path then fail by themselves.
        EXPECT_EQ(backups.size(), 1) << backups.join(", ").toStdString();
        return ToPath(folder.filePath(kDeviceFolder) + "/" + backups.value(0));
    }

    const std::filesystem::path listPath = AddressListPath(files, SampleDevice().m_deviceName);
};

TEST_F(OpeningListTest, ADamagedListIsNamedOnceAndLeftAsItIs)
{
    const QString project = MakeProject(false);
    const Bytes damaged = DamageList();

    frame.OpenProject(project);
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(QString(msg::kAddressListDamaged) + "\n" + NativeName(listPath)));
    EXPECT_EQ(files.Read(listPath), damaged);
    EXPECT_EQ(document.GetScreens().size(), 1U) << "the project is open";
    const auto& dword = *document.GetCurElements().at(0).As<CRegisterElement>();
    // DD0 belongs to the group that lost its end, yet opening the project still finds its address.
    EXPECT_EQ(document.GetAddressList().GetElementAddress(dword.m_binding), 200);
    EXPECT_EQ(Pane(), "Ready");
}

TEST_F(OpeningListTest, TheListThatTheProjectsCopyReplacesIsKeptAndTheStatusBarSaysWhere)
{
    const QString project = MakeProject(true);
    // The remark makes the file differ from the project's copy byte for byte, so opening has
    // something to replace.
    const Bytes older = EncodeAddressList(SampleDevice()) + "a remark\r\n";
    files.Replace(listPath, older, "");

    frame.OpenProject(project);
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    const std::filesystem::path backup = Backup();
    EXPECT_EQ(Pane(), "The previous address list was kept as " + NativeName(backup));
    EXPECT_EQ(files.Read(backup), older);
    EXPECT_EQ(files.Read(listPath), EncodeAddressList(SampleDevice()));
    // Confirming the dialog without a change is enough to clear the line.
    ExpectOk();
    Use("device");
    EXPECT_EQ(Pane(), "Ready") << "the line holds until the device is chosen";

    // The file now equals the project's copy, so no replacement and no new backup are due.
    frame.OpenProject(project);
    EXPECT_EQ(Pane(), "Ready") << "nothing was replaced this time";

    // The same older bytes are replaced a second time. Backup() still expects a single file, so
    // the existing backup has to be used again and not joined by a twin.
    files.Replace(listPath, older, "");
    frame.OpenProject(project);
    EXPECT_EQ(Pane(), "The previous address list was kept as " + NativeName(Backup()))
        << "where it was kept before";
    document.EditScreen([](ScreenRecord& screen) { screen.description = "changed"; });
    EXPECT_EQ(Pane(), "Ready") << "the line holds until the project changes";
}

TEST_F(OpeningListTest, AProjectsDamagedCopyIsNamedAndTheDevicesListStaysAsItIs)
{
    const QString project = MakeProject(true);
    Bytes bytes = *files.Read(ToPath(project));
    // The last "END:" lies in the list inside the project. Putting four bytes in place of four
    // keeps the file's length, so nothing after them moves.
    bytes.replace(bytes.rfind("END:"), 4, "ENDx");
    files.Replace(ToPath(project), bytes, "");
    const auto list = files.Read(listPath);

    frame.OpenProject(project);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(QString(msg::kProjectListDamaged) + "\n" +
                                                 QDir::toNativeSeparators(project)));
    EXPECT_EQ(files.Read(listPath), list);
    EXPECT_EQ(document.GetScreens().size(), 1U) << "the project is open";
    EXPECT_EQ(Pane(), "Ready");

    // Opening the editor on the project's partial list gives a warning of its own, apart from the
    // one at opening.
    ExpectCancel();
    ClickTreeItem("AddressList");
    EXPECT_THAT(user.TakeMessages(), ElementsAre(QString(msg::kProjectListShownInPart) + "\n" +
                                                 QDir::toNativeSeparators(project)));
}

TEST_F(OpeningListTest, TheEditorWarnsOfADamagedListAndItsOkKeepsTheFileFirst)
{
    const QString project = MakeProject(false);
    const Bytes damaged = DamageList();
    frame.OpenProject(project);
    // Drops the message from opening, so the next check sees what the editor says and nothing
    // else.
    user.TakeMessages();

    ExpectOk([](QDialog& dialog) { RenameFirstElement(dialog, "Pump"); });
    ClickTreeItem("AddressList");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(QString(msg::kAddressListSaveKeepsCopy) + "\n" + NativeName(listPath)));
    const std::filesystem::path backup = Backup();
    // The backup holds the damaged bytes as they were, taken before Ok wrote the edited list over
    // them.
    EXPECT_EQ(files.Read(backup), damaged);
    EXPECT_EQ(Pane(), "The previous address list was kept as " + NativeName(backup));
    EXPECT_EQ(ReadAddressListFile(files, SampleDevice().m_deviceName).device.m_addressGroups,
              document.GetAddressList());
}

TEST_F(OpeningListTest, ChoosingADeviceWithADamagedListSaysSoOnce)
{
    Start();
    // The damage comes after the start, so choosing the device is the first step that can report
    // it.
    const Bytes damaged = DamageList();

    ExpectOk();
    Use("device");
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(QString(msg::kAddressListReadInPart) + "\n" + NativeName(listPath)));
    EXPECT_EQ(files.Read(listPath), damaged);
    // The group without its end is left out here, so the document has one group fewer than the
    // sample.
    EXPECT_EQ(document.GetAddressList().Groups().size(),
              SampleDevice().m_addressGroups.Groups().size() - 1);
}

} // namespace
} // namespace pelmo::test
