#include "core/device/device_files.h"
#include "platform/device_connection.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/samples.h"
#include "support/device/pseudo_terminal.h"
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

    /// Starts a pretend PLC, which prints into the file.
    void Start(QProcess& device, const QString& output = QProcess::nullDevice()) const
    {
        device.setStandardOutputFile(output);
        device.start(folder.filePath("pelmo-test-device"), {folder.path()});
    }

    /// Starts a pretend PLC that should refuse to start, and returns what it says.
    std::string Refusal() const
    {
        QProcess device;
        Start(device);
        if (!device.waitForFinished())
            return "it did not end";
        EXPECT_EQ(device.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(device.exitCode(), 0);
        return device.readAllStandardError().toStdString();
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

TEST_F(InstalledFolder, ThePretendPlcLeavesALinkToAnotherLineAlone)
{
    const std::filesystem::path com1 = ToPath(folder.filePath("COM1"));
    const std::filesystem::path mine = ToPath(folder.filePath("mine"));
    const PseudoTerminal line(mine);
    const std::filesystem::path end = std::filesystem::read_symlink(mine);
    std::filesystem::create_symlink(end, com1);

    EXPECT_THAT(Refusal(), testing::HasSubstr(com1.string() + " was not made by a pretend PLC"));
    EXPECT_EQ(std::filesystem::read_symlink(com1), end);
}

TEST_F(InstalledFolder, ASecondPretendPlcLeavesTheFirstAnsweringAndAKilledOnesLinkIsTakenBack)
{
    const std::filesystem::path com1 = ToPath(folder.filePath("COM1"));
    QProcess first;
    Start(first);
    Await("the first device's port",
          [&] { return QFileInfo(FromPath(com1)).canonicalFilePath().startsWith("/dev/pts/"); });
    const std::filesystem::path end = std::filesystem::read_symlink(com1);

    EXPECT_THAT(Refusal(), testing::HasSubstr("A pretend PLC already answers on " + com1.string()));
    EXPECT_EQ(std::filesystem::read_symlink(com1), end);
    EXPECT_EQ(OpenCom1()->WriteCoil(1, 0, true), ExchangeStatus::Ok);

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished());
    ASSERT_EQ(std::filesystem::read_symlink(com1), end);

    // The dead line's end may belong to another program by now, so nothing opens COM1 before the
    // new device says that it answers there.
    QProcess next;
    const QString output = folder.filePath("output.txt");
    Start(next, output);
    Await("the new device", [&] {
        QFile printed(output);
        return printed.open(QIODevice::ReadOnly) && printed.readAll().contains("answers on");
    });
    EXPECT_EQ(OpenCom1()->WriteCoil(1, 0, false), ExchangeStatus::Ok);
    // Only the device that made the link leaves it leading nowhere.
    ::kill(static_cast<pid_t>(next.processId()), SIGINT);
    ASSERT_TRUE(next.waitForFinished());
    EXPECT_EQ(next.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_EQ(std::filesystem::read_symlink(com1), "/dev/pts/closed");
}

} // namespace
} // namespace pelmo::test
