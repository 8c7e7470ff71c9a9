#include "core/device/device_files.h"
#include "platform/text.h"
#include "support/app/frame_test.h"
#include "support/core/panel_parts.h"
#include "support/device/modbus_server.h"

#include <QLabel>

namespace pelmo::test {
namespace {

/// The main window in a program folder whose COM1 leads to the test device.
class StatusBarPortTest : public FrameTest
{
protected:
    StatusBarPortTest()
    {
        files.MakeFolder(kProtocolFolder);
        std::filesystem::copy_file(MODBUS_PLUGIN,
                                   files.PathOf(kProtocolFolder, kModbusProtocolDll));
        // Something to poll, or a port that has gone would not be noticed.
        Project project = SampleProject();
        project.GetCurScreen().elements.emplace_back(Register("D0"));
        Start(std::move(project));
    }

    QString Message() const { return Find<QLabel>(frame, "messagePane").text(); }
    QString Device(const QString& link) const
    {
        return QFileInfo(folder.filePath(link)).canonicalFilePath();
    }
    bool IsSimulating() const { return Action("simulate").isChecked(); }
    /// Gives the link's name to whatever `target` leads to, in one step.
    void Relink(const QString& target)
    {
        std::filesystem::create_symlink(ToPath(target), ToPath(folder.filePath("next")));
        std::filesystem::rename(ToPath(folder.filePath("next")), ToPath(folder.filePath("COM1")));
    }

    std::optional<ModbusServer> first{std::in_place, ToPath(folder.filePath("first"))};
    ModbusServer second{ToPath(folder.filePath("second"))};
};

TEST_F(StatusBarPortTest, NamesTheDeviceThatThePortOpenedWhileTheSimulationRuns)
{
    Relink("first");
    Use("simulate");
    ASSERT_TRUE(IsSimulating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Message() == "COM1 is " + Device("first"); }));
    ASSERT_TRUE(Device("first").startsWith("/dev/pts/"));

    // The port comes back on another device.
    Relink("second");
    first.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Message() == "COM1 is " + Device("second"); }))
        << Message().toStdString();

    Use("simulate");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsSimulating(); }));
    EXPECT_EQ(Message(), "Ready");

    Relink("first");
    Use("simulate");
    EXPECT_FALSE(IsSimulating());
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Open Port Failed!"));
    EXPECT_EQ(Message(), "Ready");
}

} // namespace
} // namespace pelmo::test
