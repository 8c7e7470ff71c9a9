#include "core/device/device_files.h"
#include "platform/device_connection.h"
#include "platform/program_folder.h"
#include "support/core/samples.h"
#include "support/system/desktop.h"

#include <gmock/gmock.h>

#include <csignal>

namespace pelmo::test {
namespace {

struct Ending
{
    const char* name;
    QStringList reader; ///< the program that reads what the device prints
    int signal;         ///< none for a device that prints when nothing reads it any more
};

const Ending kEndings[] = {
    {"CtrlC", {"cat"}, SIGINT},
    {"Terminated", {"cat"}, SIGTERM},
    {"TerminalClosed", {"cat"}, SIGHUP},
    {"OutputClosed", {"head", "-c", "1"}, 0},
};

/// What `cmake --install` makes of the build.
class InstalledFolder : public testing::Test
{
protected:
    InstalledFolder()
    {
        QProcess install;
        install.start(PELMO_CMAKE, {"--install", PELMO_BUILD, "--prefix", folder.path()});
        if (!install.waitForFinished(-1) || install.exitCode() != 0)
            throw std::runtime_error("cannot install: " + install.readAll().toStdString());
    }

    std::unique_ptr<DeviceLink> OpenCom1() const
    {
        return MakeDeviceLinkOpener(files, SampleProject(), 1)({});
    }

    QTemporaryDir folder;
    ProgramFolder files{folder.path()};
};

TEST_F(InstalledFolder, HoldsThePretendPlcWhichLeavesItsPortUnopenableHoweverItEnds)
{
    for (const char* file : {"pelmo", "Examples/PumpStation.opf", "Device/ModbusCommunication.add"})
        EXPECT_TRUE(QFileInfo(folder.filePath(file)).isFile()) << file;
    ASSERT_TRUE(QFileInfo(folder.filePath("pelmo-test-device")).isExecutable());

    const QString com1 = folder.filePath("COM1");
    for (const auto& [name, reader, signal] : kEndings) {
        SCOPED_TRACE(name);
        QProcess device;
        QProcess output;
        device.setStandardOutputProcess(&output);
        output.setStandardOutputFile(QProcess::nullDevice());
        output.start(reader.front(), reader.sliced(1));
        device.start(folder.filePath("pelmo-test-device"), {folder.path()});
        // On a later round it replaces the link that it left.
        Await("the device's port",
              [&] { return QFileInfo(com1).canonicalFilePath().startsWith("/dev/pts/"); });
        const auto link = OpenCom1();
        EXPECT_EQ(link->WriteCoil(1, 0, true), ExchangeStatus::Ok);
        if (signal != 0) {
            ::kill(static_cast<pid_t>(device.processId()), signal);
        } else {
            ASSERT_TRUE(output.waitForFinished());
            EXPECT_EQ(link->WriteCoil(1, 0, false), ExchangeStatus::Ok);
        }

        ASSERT_TRUE(device.waitForFinished());
        EXPECT_EQ(device.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(device.exitCode(), 0);
        output.waitForFinished();
        // Without the link, COM1 would stand for the machine's own first port.
        EXPECT_EQ(FindPort(files.GetFolder(), 1), com1);
        EXPECT_EQ(ErrorOf([&] { OpenCom1(); }), "Open Port Failed!");
    }
}

} // namespace
} // namespace pelmo::test
