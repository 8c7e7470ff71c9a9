/*
 * Drives the whole program through its windows in one scenario: a device is made, three screens
 * are drawn, the project is saved and opened again after a restart, and the panel is then worked
 * in simulation. The engineer fills the dialogs, while Shows and Holds compare the display and the
 * server's registers with what is expected. The functions ahead of the class build the expected
 * screens, so they have to agree with the texts, points and bindings that the drawing steps enter.
 * The steps share the running program and the server, so their order matters.
 */
#include "core/device/device_files.h"
#include "core/model/element/bitmap_element.h"
#include "support/core/panel_parts.h"
#include "support/system/engineer.h"
#include "support/system/system_test.h"
#include "ui/widgets/message_box.h"

namespace pelmo::test {
namespace {

using enum PanelKeyCode;

// Where the mixer's coils M0... and its registers D0... begin.
constexpr int kM = 0x20;
// An element's number is added to its base: M1 is coil 0x21 and D1 is register 0x101.
constexpr int kD = 0x100;

// What is to be seen on the three screens. A key's function does not show.

ElementList Overview(bool running)
{
    CLightElement light = Light("M1", {32, 24});
    light.SetState(running);
    CTextElement state = DynamicText("M1", {"Stopped", "Running"}, {56, 24});
    state.SetValue(running ? 1 : 0);
    return {Label("Mixer", {32, 0}),
            CBitmapElement::BuildFromPanelImage({8, 8}, {4, 2}, Hex("00 00 FF 00 FF 00 00 00")),
            light, state, FunctionKey(F1, {}, {8, 24})};
}

ElementList Level(std::uint32_t percent)
{
    CChartElement bar = Chart(false, "D1", {8, 8});
    bar.SetValue(percent);
    // With m_points at 2 the loop hands over three equal samples (0, 1 and 2), the picture of a
    // level that has held steady.
    CChartElement graph = Chart(true, "D1", {40, 8});
    graph.m_points = 2;
    for (int sample = 0; sample <= graph.m_points; ++sample)
        graph.SetValue(percent);
    return {bar, graph, FunctionKey(F2, {}, {160, 40})};
}

// Kept apart from Recipe because this key is also expected without the register field, while the
// password line is open.
CFunctionKeyElement ResetKey()
{
    return FunctionKey(F3, {}, {160, 8});
}

ElementList Recipe(std::uint32_t speed)
{
    CRegisterElement field = Register("D2", {8, 8});
    field.FormatValue(speed);
    return {field, ResetKey()};
}

/// An engineer makes the panel of a mixer, from nothing but the program and its plug-in, and then
/// tries it out. Each step begins where the one before has ended.
class Journey : public SystemTest
{
protected:
    // The device folder is emptied before the launch, so that the program finds no device to offer
    // and the scenario has to make one.
    void StartWithoutDevices()
    {
        std::filesystem::remove_all(files.PathOf(kDeviceFolder, {}));
        files.MakeFolder(kDeviceFolder);
        Launch();
        engineer.SitDown();
    }

    // The windows are nested: the choice of a device opens the device information, which gives way
    // to the address list. AddAddresses needs that list in front, and the two closes at the end
    // leave list and choice in turn.
    void CreateTheDevice()
    {
        engineer.Open("ctrl+n", "New And Select Device");
        engineer.Open("alt+n", "Device Information");
        engineer.Fill("alt+n", "Mixer");
        engineer.GoOn("Return", "Address List");
        AddAddresses("M", "Bit", kM);
        AddAddresses("D", "Word", kD);
        engineer.Close(); // the list
        engineer.Close(); // the choice, which now offers the mixer
    }

    /// A group of the elements 0 to 9.
    void AddAddresses(const QString& name, const QString& width, int firstAddress)
    {
        engineer.Open("alt+e g", "New Element Group");
        engineer.Fill("alt+n", name);
        engineer.Press("alt+p");
        // The first letter, B or W, picks the width from the list.
        engineer.Type(width.left(1));
        engineer.Close();

        engineer.Open("alt+e e", "New Element");
        engineer.Fill("alt+n", name);
        // The field takes hexadecimal digits, so kM is typed as 20 and kD as 100.
        engineer.Fill("alt+a", QString::number(firstAddress, 16));
        engineer.Press("alt+p Tab space"); // Batch New
        engineer.Fill("alt+s", "0");
        engineer.Fill("alt+m", "10");
        engineer.Close();
    }

    void SetAPassword()
    {
        engineer.Open("alt+t e", "Password(Level)Set");
        engineer.Press("space"); // the first row
        // ResetTheSpeedWithThePassword types this number again, at first with a wrong last digit.
        engineer.Fill("Tab", "2580");
        engineer.Close();
    }

    void DrawTheOverview()
    {
        engineer.Place(ElementKind::StaticText, {32, 0});
        engineer.Fill("alt+c", "Mixer");

        // Overview() expects the same picture as a byte for each pixel, row by row: 00 00 FF 00
        // has its white pixel at x = 2, and FF 00 00 00 has it at x = 0. The file must be on disk
        // before it can be placed.
        QImage logo(4, 2, QImage::Format_RGB32);
        logo.fill(Qt::black);
        logo.setPixelColor(2, 0, Qt::white);
        logo.setPixelColor(0, 1, Qt::white);
        logo.save(documents.filePath("logo.bmp"));
        engineer.PlaceBitmap("logo.bmp", {8, 8});

        engineer.Place(ElementKind::Light, {32, 24});
        engineer.Pick("alt+n", "M1");

        engineer.Place(ElementKind::DynamicText, {56, 24});
        engineer.Pick("alt+n", "M1");
        // The texts go in by state: the first row is shown for 0 and the next for 1, as in
        // Overview().
        engineer.Fill("alt+s F2", "Stopped");
        engineer.Fill("Down", "Running");

        PlaceFKey(1, {8, 24});
        engineer.Pick("alt+n", "M1");
        engineer.Press("alt+i Tab Down Down"); // REVERSE

        engineer.Open("alt+t p", "Screen Property");
        // Screen 2 does not exist yet; DrawTheLevel adds it, and WatchTheLevel goes there with the
        // DOWN key.
        engineer.Fill("alt+d", "2");
        engineer.Close();
    }

    void DrawTheLevel()
    {
        AddScreen("Level");
        engineer.Place(ElementKind::Histogram, {8, 8});
        engineer.Pick("alt+n", "D1");
        engineer.Fill("alt+u", "100");

        engineer.Place(ElementKind::Graph, {40, 8});
        engineer.Pick("alt+n", "D1");
        engineer.Fill("alt+u", "100");
        // This has to match m_points in Level().
        engineer.Fill("alt+c", "2");
        engineer.Fill("alt+l", "1");

        PlaceFKey(2, {160, 40});
        engineer.Press("Tab Left"); // Screen
        // The key leads to screen 3, which only DrawTheRecipe adds.
        engineer.Fill("alt+j", "3");
    }

    void DrawTheRecipe()
    {
        AddScreen("Recipe");
        engineer.Place(ElementKind::Register, {8, 8});
        engineer.Pick("alt+n", "D2");
        // Without this the SET key in EnterASpeed would find no register to enter a value into.
        engineer.Press("alt+l space"); // Set

        PlaceFKey(3, {160, 8});
        engineer.Press("Tab Right"); // Register
        engineer.Pick("alt+n", "D2");
        engineer.Fill("alt+a", "500");
        engineer.Press("alt+l space"); // Encrypt
    }

    // The new screen becomes the one that later Place calls draw on. Numbers follow the order of
    // the calls, so Level is 2 and Recipe is 3.
    void AddScreen(const QString& description)
    {
        engineer.Open("alt+t n", "New Screen");
        engineer.Fill("alt+d", description);
        engineer.Close();
    }

    /// In the list of keys, F1 to F4 come after the four arrows and the ten digits.
    void PlaceFKey(int number, Point point)
    {
        engineer.Place(ElementKind::FunctionKey, point);
        // From the top of the list, F1 is 14 steps down, past 4 arrows and 10 digits, and F3 is
        // 16.
        engineer.Press("alt+k" + QString(" Down").repeated(13 + number));
    }

    void ListTheAlarms()
    {
        engineer.Open("alt+t a", "Alarm List");
        engineer.Type("Lid open");
        engineer.Fill("Return", "Motor too hot");
        // The first alarm is bound to M8 and the second follows at M9, the coil that
        // FollowTheDevice switches on.
        engineer.Pick("alt+l Tab", "M8");
        engineer.Close("alt+i Return");
    }

    // A chief button works on each of the three screens, so CountsBatch can press F4 wherever the
    // scenario stands.
    void CountBatchesWithAChiefButton()
    {
        engineer.Open("alt+t b", "Chief Button");
        engineer.Open("alt+w", "Chief Button Key Type");
        engineer.Press("Down Down Down"); // F4
        engineer.Close();
        engineer.Press("alt+k Tab Tab Tab Right Right"); // Increase
        engineer.Pick("alt+n", "D4");
        engineer.Close();
    }

    void LetTheDeviceChooseTheScreen()
    {
        engineer.Open("alt+t s", "RZ42W Serial Setting");
        // On a busy machine the device may be slow without being dead.
        engineer.Fill("alt+v", "1000");
        engineer.Press("Tab space Tab space Tab space"); // change, clear and report
        // D8 takes the screen number that the device asks for. The program reports the current
        // screen in the register after it, D9, which IsOnScreen reads.
        engineer.Pick("alt+n", "D8");
        engineer.Close();
    }

    void SaveRestartAndOpen()
    {
        engineer.Open("ctrl+s", "Save As");
        engineer.Type("mixer.opf");
        engineer.GoOn("Return", kProgramTitle);
        engineer.Close();
        // After the restart nothing is left in memory, so what the simulation shows must have come
        // through the saved files. A fatal failure leaves only this function, and the test has to
        // check for it.
        ASSERT_TRUE(Exit());

        Launch();
        engineer.SitDown();
        engineer.Open("ctrl+o", "Open");
        engineer.Type("mixer.opf");
        engineer.Close();
        desktop.AwaitWindow("mixer.opf$");
    }

    void StartTheMixer()
    {
        ASSERT_TRUE(IsOnScreen(1, Overview(false)));
        ClickKeys("F1");
        ASSERT_TRUE(Shows({.elements = Overview(true)}));
        EXPECT_TRUE(server.GetCoil(kM + 1));
        ASSERT_TRUE(CountsBatch(1));
    }

    void WatchTheLevel()
    {
        // The level is set before the change of screen, so that bar and graph both settle at 70.
        server.SetRegister(kD + 1, 70);
        ClickKeys("DOWN");
        ASSERT_TRUE(IsOnScreen(2, Level(70)));
        ASSERT_TRUE(CountsBatch(2));
    }

    void EnterASpeed()
    {
        ClickKeys("F2");
        ASSERT_TRUE(IsOnScreen(3, Recipe(0)));
        ClickKeys("SET 7 5 0 ENT");
        ASSERT_TRUE(Holds(kD + 2, 750));
        ASSERT_TRUE(Shows({.elements = Recipe(750)}));
        ASSERT_TRUE(CountsBatch(3));
    }

    void ResetTheSpeedWithThePassword()
    {
        // The refused 2581 stays in the line and CLR takes away only its last digit. That leaves
        // three digits, the first number of passwordLine, and the 0 typed later completes 2580.
        ClickKeys("F3 2 5 8 1 ENT CLR");
        ASSERT_TRUE(Shows({.passwordLine = {{3, 3}}, .elements = {ResetKey()}}));
        EXPECT_EQ(server.GetRegister(kD + 2), 750);
        ClickKeys("0 ENT");
        ASSERT_TRUE(Holds(kD + 2, 500));
        ASSERT_TRUE(Shows({.elements = Recipe(500)}));
    }

    void FollowTheDevice()
    {
        // The device asks for screen 1 through D8. The program must go there, report 1 in D9 and
        // put D8 back to 0, while the mixer still runs.
        server.SetRegister(kD + 8, 1);
        ASSERT_TRUE(IsOnScreen(1, Overview(true)));
        EXPECT_TRUE(Holds(kD + 8, 0));

        server.SetCoil(kM + 9, true);
        ASSERT_TRUE(Shows({.alarmLines = {"Motor too hot"}}));
        ClickKeys("ESC");
        ASSERT_TRUE(Shows({.elements = Overview(true)}));
    }

    /// The display shows the screen, and the device has been told its number.
    testing::AssertionResult IsOnScreen(int number, const ElementList& elements)
    {
        // The number is checked only once the picture is right, so a failure tells which of the
        // two went wrong.
        const testing::AssertionResult shown = Shows({.elements = elements});
        return shown ? Holds(kD + 9, number) : shown;
    }

    // Presses F4 itself, so count is the total of all calls so far and not the step of this one.
    testing::AssertionResult CountsBatch(int count)
    {
        ClickKeys("F4");
        return Holds(kD + 4, count);
    }

    Engineer engineer{desktop};
};

TEST_F(Journey, FromAnEmptyDeviceFolderToARunningPanel)
{
    StartWithoutDevices();
    CreateTheDevice();
    SetAPassword();
    DrawTheOverview();
    DrawTheLevel();
    DrawTheRecipe();
    ListTheAlarms();
    CountBatchesWithAChiefButton();
    LetTheDeviceChooseTheScreen();
    // Without this check a failed step would return and the next would go on from the wrong state.
    ASSERT_NO_FATAL_FAILURE(SaveRestartAndOpen());

    StartSimulation();
    ASSERT_NO_FATAL_FAILURE(StartTheMixer());
    ASSERT_NO_FATAL_FAILURE(WatchTheLevel());
    ASSERT_NO_FATAL_FAILURE(EnterASpeed());
    ASSERT_NO_FATAL_FAILURE(ResetTheSpeedWithThePassword());
    ASSERT_NO_FATAL_FAILURE(FollowTheDevice());
    StopSimulation();
    EXPECT_TRUE(Exit());
}

} // namespace
} // namespace pelmo::test
