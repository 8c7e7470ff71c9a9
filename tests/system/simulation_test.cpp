/*
 * Runs the simulation against a Modbus server whose coils and registers the tests set and read.
 * Each test changes the sample project in memory, has it saved and opened, and starts the
 * simulation. Expected pictures are built from the same element classes that the project uses, and
 * expected writes are listed as requests. Tests that touch 32-bit values run twice, once for each
 * word order.
 */
#include "core/device/device_files.h"
#include "core/model/element/bitmap_element.h"
#include "support/core/panel_parts.h"
#include "support/system/system_test.h"

namespace pelmo::test {
namespace {

using enum PanelKeyCode;
using enum CoilAction;

class Simulating : public SystemTest
{
protected:
    Simulating()
    {
        // On a busy machine the device may be slow without being dead.
        project.m_settings.m_overtimeMs = 1000;
    }

    // Refers to the list of the first screen, so it must be called again after m_screens has been
    // replaced.
    ElementList& Elements() { return project.m_screens.front().elements; }

    Project project = SampleProject();
};

/// The parameter says whether a 32-bit value has its high word first.
class SimulatingInWordOrder : public Simulating, public testing::WithParamInterface<bool>
{
protected:
    SimulatingInWordOrder() { project.m_device.m_highFront = GetParam(); }

    // For 0x10007 this gives {1, 7} with the high word first and {7, 1} otherwise.
    static std::vector<std::uint16_t> Words(std::uint16_t high, std::uint16_t low)
    {
        return GetParam() ? std::vector{high, low} : std::vector{low, high};
    }

    void SetWords(int address, std::uint16_t high, std::uint16_t low)
    {
        for (const std::uint16_t word : Words(high, low))
            server.SetRegister(address++, word);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, SimulatingInWordOrder, testing::Bool());

CBitmapElement Checkers(Point position)
{
    return CBitmapElement::BuildFromPanelImage(position, {4, 2}, Hex("00 FF 00 FF FF 00 FF 00"));
}

TEST_P(SimulatingInWordOrder, ShowsLiveValuesOfEveryKindAndLeavesTheProjectAlone)
{
    CRegisterElement word = Register("D1", {0, 16});
    CRegisterElement doubleWord = Register("DD1", {0, 32});
    CLightElement coil = Light("M5", {48, 16});
    CLightElement bit = Light("B101.9", {66, 16});
    CTextElement text = DynamicText("D2", {"Idle", "Filling", "Full"}, {0, 48});
    CChartElement bar = Chart(false, "D3", {104, 8});
    CChartElement graph = Chart(true, "D3", {128, 8});
    graph.m_points = 2;
    graph.m_timingInterval = 1;
    // Each call copies the elements as they are at that moment. The first call, before values are
    // set, makes the project; the later ones make the expected picture.
    const auto screen = [&]() -> ElementList {
        return {Label("Tank"),
                word,
                doubleWord,
                coil,
                bit,
                text,
                bar,
                graph,
                Checkers({48, 4}),
                FunctionKey(F1, JumpFunction(1), {80, 48})};
    };
    Elements() = screen();
    const QString path = LaunchWith(project);
    const auto saved = files.Read(ToPath(path));
    StartSimulation();

    for (const std::uint16_t step : {1, 2}) {
        server.SetRegister(1, 1234 * step);
        // DD1 lies in registers 202 and 203, so step 1 makes it 0x10007, which is 65543.
        SetWords(202, step, 7);
        server.SetCoil(5, step == 1);
        // Step 1 sets bit 8, the neighbour of the bound B101.9, and step 2 sets bit 9. The light
        // must therefore be off first and on afterwards, opposite to the coil.
        server.SetRegister(101, 0x100 * step);
        server.SetRegister(2, step);
        server.SetRegister(3, 40 * step);

        word.FormatValue(1234 * step);
        doubleWord.FormatValue(0x10000 * step + 7);
        coil.SetState(step == 1);
        bit.SetState(step == 2);
        text.SetValue(step);
        bar.SetValue(40 * step);
        // Three new samples push out those of the step before, so in step 2 the graph is expected
        // to hold nothing but 80.
        for (int sample = 0; sample <= graph.m_points; ++sample)
            graph.SetValue(40 * step);
        ASSERT_TRUE(Shows({.elements = screen()}));
    }

    StopSimulation();
    EXPECT_TRUE(Exit()) << "an unchanged project closes without a question";
    // Live values must stay out of the project: the file is the same byte for byte, and merely
    // showing values has written nothing to the device.
    EXPECT_EQ(files.Read(ToPath(path)), saved);
    EXPECT_THAT(server.TakeWrites(), testing::IsEmpty());
}

TEST_P(SimulatingInWordOrder, EveryKeyFunctionReachesTheDevice)
{
    const auto coil = [](bool on) { return CoilWrite(3, on); };
    // A bit of a register is written as its whole word, so the other bits must come through
    // unchanged.
    const auto bits = [](std::uint16_t value) { return RegisterWrite(100, {value}); };
    const auto doubleWord = [](std::uint16_t high, std::uint16_t low) {
        return RegisterWrite(202, Words(high, low));
    };
    // The steps build on each other and must keep their order. Register 100 goes from 0x8010 to
    // 0x8011, 0x8001 and 0x0001, and the two momentary keys change it and put it back. D1 goes
    // from 500 to 520; F3 would make it 540, above its limit of 539, and so writes nothing; F4
    // then gives 511. DD1 carries between its words: 0x1234FFFF + 2 is 0x12350001, and less 3 it
    // is 0x1234FFFE.
    const struct
    {
        const char* key;
        KeyFunction function;
        std::vector<DeviceRequest> writes;
    } steps[] = {
        {"0", CoilFunction("M3", SetOn), {coil(true)}},
        {"1", CoilFunction("M3", SetOff), {coil(false)}},
        {"2", CoilFunction("M3", Reverse), {coil(true)}},
        {"3", CoilFunction("M3", InstantaneousOn), {coil(true), coil(false)}},
        {"4", CoilFunction("M3", InstantaneousOff), {coil(false), coil(true)}},
        {"5", CoilFunction("B100.0", SetOn), {bits(0x8011)}},
        {"6", CoilFunction("B100.4", SetOff), {bits(0x8001)}},
        {"7", CoilFunction("B100.15", Reverse), {bits(0x0001)}},
        {"8", CoilFunction("B100.8", InstantaneousOn), {bits(0x0101), bits(0x0001)}},
        {"9", CoilFunction("B100.0", InstantaneousOff), {bits(0x0000), bits(0x0001)}},
        {"F1", SetFunction("D1", 500), {RegisterWrite(1, {500})}},
        {"F2", StepFunction(FunctionKind::Increase, "D1", 20, 520), {RegisterWrite(1, {520})}},
        {"F3", StepFunction(FunctionKind::Increase, "D1", 20, 539), {}},
        {"F4", StepFunction(FunctionKind::Degression, "D1", 9, 0), {RegisterWrite(1, {511})}},
        {"CLR", SetFunction("DD1", 0x1234FFFF), {doubleWord(0x1234, 0xFFFF)}},
        {"RIGHT", StepFunction(FunctionKind::Increase, "DD1", 2, ~0U), {doubleWord(0x1235, 1)}},
        {"LEFT", StepFunction(FunctionKind::Degression, "DD1", 3, 0), {doubleWord(0x1234, 0xFFFE)}},
    };
    // All keys share one point, since this test looks at the writes and not at the picture.
    for (const auto& step : steps)
        Elements().push_back(FunctionKey(Keys(step.key).front(), step.function, {8, 8}));
    project.m_chiefButtons = {{.key = Sign, .function = CoilFunction("M9", InstantaneousOn)}};
    server.SetRegister(100, 0x8010);
    LaunchWith(project);
    StartSimulation();

    for (const auto& step : steps) {
        ClickKeys(step.key);
        // Waiting here keeps a key from working on a value that the key before has not yet
        // changed.
        ASSERT_TRUE(Receives(step.writes)) << "key " << step.key;
    }

    // The key is still down when the program exits, and the coil must be switched off all the
    // same.
    HoldKey(Sign);
    ASSERT_TRUE(Receives({CoilWrite(9, true)}));
    EXPECT_TRUE(Exit());
    EXPECT_TRUE(Receives({CoilWrite(9, false)}));
}

TEST_P(SimulatingInWordOrder, PasswordsGuardKeysAndRegisterEntry)
{
    CRegisterElement speed = SettableRegister("D1");
    speed.SetProjectScaling(true);
    // Entries are scaled from 0 to 100 up to 0 to 4000, so the 25 typed below is written as 1000.
    speed.m_limits = {.upper = 4000, .projectUpper = 100};
    const CRegisterElement count = SettableRegister("DD1", {0, 16}, {true, 1});
    const CFunctionKeyElement key = FunctionKey(F1, Locked(SetFunction("D5", 1), 0), {96, 0});
    Elements() = {speed, count, key};
    // The key asks for the password of level 0 and the second register for that of level 1; the
    // first register asks for none.
    project.m_passwords = {{0, 1, "1357"}, {1, 2, "2468"}};
    LaunchWith(project);
    StartSimulation();

    ClickKeys("F1 1 3 5 8 ENT CLR");
    // The wrong 1358 stays in the line until CLR removes the 8. Three digits remain, and nothing
    // has been written.
    ASSERT_TRUE(Shows({.passwordLine = {{3, 3}}, .elements = {key}}));
    ASSERT_TRUE(Receives({}));
    ClickKeys("7 ENT");
    ASSERT_TRUE(Receives({RegisterWrite(5, {1})}));

    ClickKeys("SET 2 5");
    speed.FormatValue(1000);
    speed.BeginEntry({});
    CRegisterElement zero = count;
    zero.FormatValue(0);
    ASSERT_TRUE(Shows({.elements = {speed, zero, key, speed}}));
    ClickKeys("ENT");
    ASSERT_TRUE(Receives({RegisterWrite(1, {1000})}));

    // ENT moves the entry on to the next register, which is locked, so an empty password line
    // appears without another SET.
    ASSERT_TRUE(Shows({.passwordLine = {{0, 3}}, .elements = {zero}}));
    ClickKeys("2 4 6 8 ENT 6 5 5 3 9 ENT");
    // 65539 is 0x10003, hence the words 1 and 3.
    EXPECT_TRUE(Receives({RegisterWrite(202, Words(1, 3))}));
}

TEST_F(Simulating, AMissingPluginIsToldAndTheNextTryFindsIt)
{
    Elements() = {Label("Ready")};
    Save(project);
    const auto plugin = files.PathOf(kProtocolFolder, kModbusProtocolDll);
    const auto aside = files.PathOf({}, kModbusProtocolDll);
    // The plug-in must be gone before the launch, and it comes back while the program runs, so a
    // second try has to look for it afresh.
    std::filesystem::rename(plugin, aside);
    Launch();
    desktop.PressKeys("ctrl+o");
    desktop.AwaitWindow("^Open$");
    desktop.Type("project.opf");
    desktop.PressKeys("Return");
    desktop.AwaitWindow("project.opf$");

    // Anchored at both ends, because the main window's title begins with the same words once a
    // file is open.
    const QString messageBox = "^Pelmo Configurator$";
    desktop.PressKeys("alt+o s");
    // The button is found by its distance from the lower right corner of the box.
    const QPoint okButton = desktop.AwaitWindow(messageBox).bottomRight() - QPoint(40, 22);
    desktop.Click(okButton);
    ASSERT_TRUE(Eventually([&] { return !desktop.FindWindow(messageBox); }));

    std::filesystem::rename(aside, plugin);
    desktop.AwaitWindow("project.opf$");
    StartSimulation();
    EXPECT_TRUE(Shows({.elements = Elements()}));
}

TEST_F(Simulating, ScreensFollowKeysAlarmsAndTheDevice)
{
    const ElementList first = {Label("First")};
    const ElementList second = {Label("Second"), FunctionKey(F1, JumpFunction(300), {0, 32})};
    const ElementList third = {Label("Third")};
    project.m_screens = {{.number = 1, .downScreen = 2, .elements = first},
                         {.number = 2, .elements = second},
                         {.number = 300, .upScreen = 2, .elements = third}};
    // The second section runs over the end of a register: B100.14, B100.15, B101.0 and B101.1.
    // Setting 0x0002 in register 101 therefore raises its last alarm.
    project.m_alarmSections = {Alarms("M19", 3), Alarms("B100.14", 4)};
    PanelSystemSettings& settings = project.m_settings;
    settings.m_altRegister = Bound("D10");
    settings.m_autoChangeScreen = settings.m_clearAfterChange = settings.m_reportCurScreen = true;
    LaunchWith(project);
    StartSimulation();

    const auto isOn = [&](int number, const ElementList& elements) {
        // The current screen is reported in D11, the register after the one that takes the
        // device's wish.
        return Shows({.elements = elements}) && Holds(11, number);
    };
    ASSERT_TRUE(isOn(1, first));
    ClickKeys("DOWN");
    ASSERT_TRUE(isOn(2, second));
    ClickKeys("F1");
    ASSERT_TRUE(isOn(300, third));
    ClickKeys("UP");
    ASSERT_TRUE(isOn(2, second));
    ClickKeys("ESC");
    ASSERT_TRUE(isOn(1, first));
    server.SetRegister(10, 300);
    ASSERT_TRUE(isOn(300, third));
    // Read without waiting: the wish must already be cleared when the new screen is reported.
    EXPECT_EQ(server.GetRegister(10), 0);

    server.SetCoil(20, true);
    ASSERT_TRUE(Shows({.alarmLines = {"M20"}}));
    server.SetRegister(101, 0x0002);
    ASSERT_TRUE(Shows({.alarmLines = {"M20", "B101.1"}}));
    // From the alarms ESC leads back to the screen beneath, although both alarms are still on;
    // from a screen it led to the first one.
    ClickKeys("ESC");
    ASSERT_TRUE(Shows({.elements = third}));
    server.SetCoil(20, false);
    server.SetRegister(101, 0);
    ClickKeys("ALM");
    ASSERT_TRUE(Shows({.alarmLines = {"No Alarm!"}}));

    // The server stops answering. The last picture must stay, with the error in its own row.
    server.SetFault(LineFault::Silence);
    EXPECT_TRUE(Shows({.elements = third, .errorRow = "  LINK    ERROR "}));
    StopSimulation();
}

} // namespace
} // namespace pelmo::test
