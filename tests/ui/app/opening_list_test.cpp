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
        CRZ42TextDoc other(files);
        other.NewProject(project);
        other.SaveProject(ToPath(folder.filePath("plant.opf")));
        return folder.filePath("plant.opf");
    }

    QString NativeName(const std::filesystem::path& path) const
    {
        return QDir::toNativeSeparators(FromPath(path));
    }

    QString Pane() const { return Find<QLabel>(frame, "messagePane").text(); }

    const std::filesystem::path listPath = AddressListPath(files, SampleDevice().m_deviceName);
};

TEST_F(OpeningListTest, ADamagedListIsNamedOnceAndLeftAsItIs)
{
    const QString project = MakeProject(false);
    // The last group, "DD", loses its "END:"
    Bytes damaged = EncodeAddressList(SampleDevice());
    damaged.resize(damaged.size() - 6);
    files.Replace(listPath, damaged, "");

    frame.OpenProject(project);
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(QString(msg::kAddressListDamaged) + "\n" + NativeName(listPath)));
    EXPECT_EQ(files.Read(listPath), damaged);
    EXPECT_EQ(document.GetScreens().size(), 1U) << "the project is open";
    const auto& dword = *document.GetCurElements().at(0).As<CRegisterElement>();
    EXPECT_EQ(document.GetAddressList().GetElementAddress(dword.m_binding), 200);
    EXPECT_EQ(Pane(), "Ready");
}

TEST_F(OpeningListTest, TheListThatTheProjectsCopyReplacesIsKeptAndTheStatusBarSaysWhere)
{
    const QString project = MakeProject(true);
    const Bytes older = EncodeAddressList(SampleDevice()) + "a remark\r\n";
    files.Replace(listPath, older, "");
    std::filesystem::path backup = listPath;
    backup += ".bak";

    frame.OpenProject(project);
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    EXPECT_EQ(Pane(), "The previous address list was kept as " + NativeName(backup));
    EXPECT_EQ(files.Read(backup), older);
    EXPECT_EQ(files.Read(listPath), EncodeAddressList(SampleDevice()));

    frame.OpenProject(project);
    EXPECT_EQ(Pane(), "Ready") << "nothing was replaced this time";
}

} // namespace
} // namespace pelmo::test
