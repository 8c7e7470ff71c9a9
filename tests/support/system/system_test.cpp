/*
 * Runs the built program as a process on its own desktop, and checks it by screenshots and by what
 * reached the Modbus server. The constructor lays out the program folder, Launch starts the
 * program, and the destructor kills it if it still runs. StartSimulation has to come before keys
 * are clicked or the display is compared, because FindDisplay stores in m_display the place from
 * which HoldKey and Shows work. The checks poll, since the program draws and writes in its own
 * time.
 */
#include "support/system/system_test.h"

#include "core/device/device_files.h"
#include "core/model/document.h"
#include "platform/painter_surface.h"
#include "support/core/panel_parts.h"
#include "ui/sim/keypad_face.h"
#include "ui/widgets/message_box.h"

#include <iostream>

namespace pelmo::test {

namespace {

constexpr char kProgramName[] = "pelmo";

QImage Render(const PanelDisplay& display)
{
    QImage image(kDisplayRect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface surface(painter);
    // At this time the entry cursor of an element begun at the same time is visible.
    display.Draw(surface, {image.width(), image.height()}, {});
    painter.end();
    return image;
}

bool AllPixelsLookAlike(const QImage& first, const QImage& second)
{
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (!LookAlike(first.pixel(x, y), second.pixel(x, y)))
                return false;
        }
    }
    return true;
}

/// Keeps a picture for whoever looks into a failure, and returns its path.
std::string Keep(const QImage& image, const QString& what)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The name of a parameterized test has a slash, which would lead into a folder: "Draws/0" and
    // "end" give Draws-0-end.png.
    const QString name = QString(test.name()).replace('/', '-') + "-" + what + ".png";
    image.save(name);
    return QFileInfo(name).absoluteFilePath().toStdString();
}

} // namespace

SystemTest::SystemTest()
{
    files.MakeFolder(kDeviceFolder);
    files.MakeFolder(kProtocolFolder);
    std::filesystem::copy_file(PELMO_PROGRAM, files.PathOf({}, kProgramName));
    std::filesystem::copy_file(MODBUS_PLUGIN, files.PathOf(kProtocolFolder, kModbusProtocolDll));
    std::filesystem::copy(SHIPPED_DEVICES, files.PathOf(kDeviceFolder, {}));
}

SystemTest::~SystemTest()
{
    // The end is awaited here, while the desktop and the folders that the program uses still
    // exist.
    m_program.kill();
    m_program.waitForFinished();
}

void SystemTest::TearDown()
{
    // Lets QProcess notice an end that has already come, without waiting for one. A program that
    // still runs passes as a normal exit.
    m_program.waitForFinished(0);
    EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << "the program has crashed";
    if (HasFailure())
        std::cout << "The desktop at the end: " << Keep(desktop.Grab(), "end") << '\n';
}

void SystemTest::Launch(const QStringList& arguments)
{
    m_program.setProcessEnvironment(desktop.GetEnvironment());
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.setWorkingDirectory(documents.path());
    m_program.start(folder.filePath(kProgramName), arguments);
    desktop.AwaitWindow(kProgramTitle);
}

QString SystemTest::Save(const Project& project)
{
    QString path = documents.filePath("project.opf");
    WriteAddressListFile(files, project.m_device);
    CRZ42TextDoc document(files);
    document.NewProject(project);
    document.SaveProject(ToPath(path));
    return path;
}

QString SystemTest::LaunchWith(const Project& project)
{
    QString path = Save(project);
    Launch({path});
    desktop.AwaitWindow("project.opf$");
    return path;
}

bool SystemTest::Exit()
{
    desktop.PressKeys("alt+f x");
    // Status and code are read after the process has ended, as they say nothing before.
    return Eventually([&] { return m_program.waitForFinished(0); }) &&
           m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0;
}

void SystemTest::StartSimulation()
{
    desktop.PressKeys("alt+o s");
    Await("the simulated display", [&] { return FindDisplay(); });
}

void SystemTest::StopSimulation()
{
    // The same keys end it. The search that no longer finds the display also overwrites m_display,
    // so keys cannot be clicked until the next start.
    desktop.PressKeys("alt+o s");
    Await("the end of the simulation", [&] { return !FindDisplay(); });
}

void SystemTest::ClickKeys(const std::string& legends)
{
    for (const PanelKeyCode key : Keys(legends)) {
        HoldKey(key);
        desktop.MouseUp();
    }
}

// Leaves the mouse button down; the caller lets the key go with desktop.MouseUp(), as ClickKeys
// does.
void SystemTest::HoldKey(PanelKeyCode key)
{
    // The difference is the keypad's corner on the desktop. Were the display at (20, 30) of the
    // keypad and found at (320, 230), the corner would be (300, 200), and a key centred on (50,
    // 100) would be pressed at (350, 300).
    desktop.MouseDown(m_display.topLeft() - kDisplayRect.topLeft() + KeyRect(key).center());
}

testing::AssertionResult SystemTest::Shows(const PanelDisplay& expected)
{
    const QImage picture = Render(expected);
    if (Eventually([&] { return AllPixelsLookAlike(picture, desktop.Grab().copy(m_display)); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << Keep(desktop.Grab(), "desktop") << " does not show " << Keep(picture, "expected");
}

testing::AssertionResult SystemTest::Receives(const std::vector<DeviceRequest>& expected)
{
    std::vector<DeviceRequest> writes;
    const bool enough = Eventually([&] {
        // Writes from several polls are joined in order. If two are expected and the polls bring
        // one and then two, the three fail the comparison.
        std::ranges::move(server.TakeWrites(), std::back_inserter(writes));
        return writes.size() >= expected.size();
    });
    if (enough && writes == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the device received " << testing::PrintToString(writes);
}

testing::AssertionResult SystemTest::Holds(int address, int value)
{
    if (Eventually([&] { return server.GetRegister(address) == value; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "register " << address << " holds " << server.GetRegister(address);
}

/// Nothing else below the toolbar has the display's shade of green.
bool SystemTest::FindDisplay()
{
    const QImage screen = desktop.Grab();
    const QRgb green = ToQt(kLcd).rgb();
    m_display = {};
    for (int y = kDisplayRect.top(); y < screen.height(); ++y) {
        for (int x = kDisplayRect.left(); x < screen.width(); ++x) {
            if (screen.pixel(x, y) == green)
                m_display |= QRect(x, y, 1, 1);
        }
    }
    // The union spans the text, which is not green: green at (100, 200) and (109, 204) makes 10 x
    // 5. A display drawn in part gives a smaller size, and thus false.
    return m_display.size() == kDisplayRect.size();
}

} // namespace pelmo::test
