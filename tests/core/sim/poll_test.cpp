/*
 * Drives the simulation's poll pass by hand against a fake device and checks what the display
 * shows and which requests go out. A test fills the project and the device's registers, calls
 * Start, which polls once and discards the exchanges so far, then changes registers, faults or
 * keys and polls again. The later tests cover the register through which the device picks the
 * screen.
 */
#include "simulation_test.h"

namespace pelmo::test {
namespace {

using PollPass = SimulationTest;
using Alternation = SimulationTest;
using Kind = DeviceRequest::Kind;

// Number 9 belongs to none of the three screens, so the second start falls back to m_curScreen,
// which is 2.
TEST_F(PollPass, StartsOnTheChiefScreenOrElseOnTheCurrentOne)
{
    LabelScreens();
    project.m_curScreen = 2;
    project.m_settings.m_chiefScreenNumber = 3;
    Start();
    EXPECT_EQ(Shown(), "three");

    project.m_settings.m_chiefScreenNumber = 9;
    Start();
    EXPECT_EQ(Shown(), "two");
}

TEST_F(PollPass, RefusesToStartWithTooManyGraphPointsOnOneScreen)
{
    CChartElement graph = Chart(true, "D0");
    graph.m_points = 192;
    Screen(1) = {graph};
    Screen(3) = {graph, graph};
    // The limit holds per screen: two graphs of 192 points make 384 on screen 3 and pass, although
    // screen 1 holds another 192. One more point makes 385 and is refused.
    EXPECT_EQ(ErrorOf([&] { Start(); }), "no error");

    Screen(3).back().As<CChartElement>()->m_points = 193;
    EXPECT_EQ(ErrorOf([&] { Start(); }), msg::kTooManyGraphPoints);
}

TEST_F(PollPass, ShowsTheValuesOfEveryElementKind)
{
    CLightElement negative = Light("M5");
    negative.SetLogic(LampLogic::Negative);
    Screen(1) = {Register("D1"),
                 Register("DD1"),
                 DynamicText("D2", {"a", "b", "c"}),
                 DynamicText("M5", {"off", "on"}),
                 DynamicText("B101.9", {"low", "high"}),
                 DynamicText("DD1", {"0", "low word 1", "low word 2"}),
                 Light("M5"),
                 negative,
                 Light("B101.8"),
                 Chart(false, "D2")};
    device.SetRegister(1, 1234);
    device.SetRegister(2, 2);
    device.SetRegister(101, 0x0200);
    // DD1 spans registers 202 and 203. With the low word first it is 2 * 65536 + 1 = 131073; with
    // m_highFront it is 1 * 65536 + 2 = 65538. The dynamic text picks by the low word, so it moves
    // from entry 1 to entry 2.
    device.SetRegister(202, 1);
    device.SetRegister(203, 2);
    device.SetCoil(5, true);
    Start();

    EXPECT_EQ(Shown(), "01234|0000131073|c|on|high|low word 1");
    std::vector<std::string> lamps;
    for (const auto& mark : Drawn().marks) {
        if (mark.what.starts_with("lamp"))
            lamps.push_back(mark.what);
    }
    EXPECT_THAT(lamps, ElementsAre("lamp round filled", "lamp round hollow", "lamp round hollow"));
    EXPECT_EQ(display.elements.back().As<CChartElement>()->GetValue(), 2U);

    project.m_device.m_highFront = true;
    Start();
    EXPECT_EQ(Shown(), "01234|0000065538|c|on|high|low word 2");
}

TEST_F(PollPass, GraphsSampleAtTheirOwnRates)
{
    CChartElement slow = Chart(true, "D0");
    CChartElement fast = slow;
    fast.m_timingInterval = 1;
    Screen(1) = {slow, fast};
    Start();
    // The register holds the tick itself, so each history lists the ticks at which its graph
    // sampled. The 0 comes from the poll in Start.
    for (tick = 1; tick <= 20; ++tick) {
        device.SetRegister(0, static_cast<std::uint16_t>(tick));
        Poll();
    }
    EXPECT_THAT(display.elements[0].As<CChartElement>()->GetValueHistory(), ElementsAre(0, 10, 20));
    EXPECT_THAT(display.elements[1].As<CChartElement>()->GetValueHistory(),
                ElementsAre(0, 5, 10, 15, 20));
}

// A timeout leaves the value at zero, while a reply with a bad check still shows its 7 beside the
// error box. Names match by case: "kx07" gets the general wording, not that of "KX07". One good
// poll removes the box.
TEST_F(PollPass, NamesLineFaultsInTheWordsOfTheDeviceFamily)
{
    const struct
    {
        const char* deviceName;
        ExchangeStatus status;
        const char* shown;
    } cases[] = {
        {"KX07", ExchangeStatus::Timeout, "00000| PLC   TIMEOUT  "},
        {"TarnelV3ModBus", ExchangeStatus::BadCheck, "00007| PLC  DATA ERROR"},
        {"QM520", ExchangeStatus::Timeout, "00000| INV   TIMEOUT  "},
        {"Mauvex", ExchangeStatus::BadCheck, "00007| INV  DATA ERROR"},
        {"kx07", ExchangeStatus::Timeout, "00000|  LINK    ERROR "},
        {"kx07", ExchangeStatus::BadCheck, "00007|  LINK    ERROR "},
    };
    Screen(1) = {Register("D0")};
    device.SetRegister(0, 7);
    for (const auto& [deviceName, status, shown] : cases) {
        project.m_device.m_deviceName = *BareName::From(deviceName);
        device.SetFault(status);
        Start();
        EXPECT_EQ(Shown(), shown);
        device.SetFault(ExchangeStatus::Ok);
        Poll();
        EXPECT_EQ(Shown(), "00007");
    }
}

// Station 1 times out and station 2 answers damaged. The 5 proves that the pass went on to station
// 2, and its later, milder fault must not replace the timeout in the box.
TEST_F(PollPass, GoesOnAfterATimeoutWhichPrevailsOverADataError)
{
    CRegisterElement other = Register("D0");
    other.SetStationId(2);
    Screen(1) = {Register("D0"), other};
    device.SetRegister(0, 5, 2);
    device.SetFault([](const DeviceRequest& request) {
        return request.stationId == 1 ? ExchangeStatus::Timeout : ExchangeStatus::BadCheck;
    });
    Start();
    EXPECT_EQ(Shown(), "00000|00005| PLC   TIMEOUT  ");
    EXPECT_EQ(Drawn().marks.back().rect, (Rect{76, 48, 308, 64}));
}

TEST_F(PollPass, EndsEarlyAtAStopOrARefusalAndKeepsTheErrorBox)
{
    Screen(1) = {Register("D0"), Light("M0")};
    device.SetFault(ExchangeStatus::Timeout);
    Start();

    // Two elements need two requests, so a single one shows that the pass ended at the refusal. An
    // unfinished pass has no verdict on the line, hence the box of the earlier timeout stays.
    device.SetFault(ExchangeStatus::NotBuilt);
    Poll();
    EXPECT_EQ(device.TakeRequests().size(), 1U);
    device.SetFault([&](const DeviceRequest&) {
        stopRequested = true;
        return ExchangeStatus::Ok;
    });
    Poll();
    EXPECT_EQ(device.TakeRequests().size(), 1U);
    EXPECT_EQ(Shown(), "00000| PLC   TIMEOUT  ");
}

TEST_F(PollPass, RepliesForAScreenThatWasLeftDoNotReachTheNewOne)
{
    Screen(1) = {Register("D0"), Register("DD0"), Light("M0")};
    Screen(2) = {Register("D9")};
    device.SetRegister(0, 11);
    device.SetRegister(9, 99);
    device.SetRegister(200, 22);
    Start();

    bool pressed = false;
    device.SetFault([&](const DeviceRequest&) {
        // The key arrives during the first exchange, while replies for screen 1 are still due.
        // Screen 2 must show zero, not 11 or 22, until the next pass reads D9.
        if (!std::exchange(pressed, true))
            Queue("DOWN");
        return ExchangeStatus::Ok;
    });
    Poll();
    EXPECT_EQ(Shown(), "00000");
    Poll();
    EXPECT_EQ(Shown(), "00099");
}

// Clearing writes 0 to the element itself, while the report goes to the register after it: for
// D10, that is register 11.
void Alternate(Project& project, const std::string& element, bool clear, bool report)
{
    PanelSystemSettings& settings = project.m_settings;
    settings.m_altRegister = Bound(element);
    settings.m_autoChangeScreen = true;
    settings.m_clearAfterChange = clear;
    settings.m_reportCurScreen = report;
}

TEST_F(Alternation, FollowsChangesOfTheRegisterAndReportsInTheNextOne)
{
    LabelScreens();
    Alternate(project, "D10", false, true);
    device.SetRegister(10, 2);
    Start();
    EXPECT_EQ(Shown(), "one") << "the first value is only noted";

    device.SetRegister(10, 3);
    Poll();
    EXPECT_EQ(Shown(), "three");
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(11, {3})));

    // D10 still holds 3 here. Because a change counts and not the value, the next poll does not
    // pull the user back from screen 2.
    Click("UP");
    Poll();
    EXPECT_EQ(Shown(), "two");
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(11, {2})));
}

TEST_F(Alternation, ClearsTheRegisterEvenWhenItNamesNoScreen)
{
    LabelScreens();
    Alternate(project, "D10", true, false);
    Start();
    // 2 leads to a screen and 77 to none; both are answered with a 0, and the display stays on
    // "two".
    for (const std::uint16_t wanted : {2, 77}) {
        device.SetRegister(10, wanted);
        Poll();
        EXPECT_EQ(Shown(), "two");
        EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(10, {0})));
    }
}

TEST_F(Alternation, DoesNothingOnTheStrengthOfADamagedReply)
{
    LabelScreens();
    Alternate(project, "D10", true, false);
    Start();
    device.SetRegister(10, 2);
    device.SetFault(ExchangeStatus::BadCheck);
    Poll();
    EXPECT_EQ(Shown(), "one| PLC  DATA ERROR");
    EXPECT_THAT(device.TakeWrites(), IsEmpty());

    // The register still holds 2. Had the damaged reply been noted as the last value, this poll
    // would see no change and stay on screen one.
    device.SetFault(ExchangeStatus::Ok);
    Poll();
    EXPECT_EQ(Shown(), "two");
}

// D63 is the last register, so its report would go to D64 and is left out without an error. As the
// register to follow, D64 stops the start, unless m_autoChangeScreen is off and nothing is read.
TEST_F(Alternation, SendsNothingToAnAddressThatDoesNotExist)
{
    Alternate(project, "D63", false, true);
    Start();
    Poll();
    EXPECT_THAT(device.TakeRequests(), ElementsAre(DeviceRequest{Kind::ReadRegisters, 1, 63}));

    Alternate(project, "D64", false, true);
    EXPECT_EQ(ErrorOf([&] { Start(); }), msg::kElementAddressMissing);
    project.m_settings.m_autoChangeScreen = false;
    EXPECT_EQ(ErrorOf([&] { Start(); }), "no error");
    Poll();
    EXPECT_THAT(device.TakeRequests(), IsEmpty());
}

TEST_F(Alternation, EndsAnEntryAndLocksThePasswordsButOnlyForAnotherScreen)
{
    Screen(1) = {SettableRegister("D0", {}, {true, 0})};
    Screen(2) = {FunctionKey(F1, Locked(SetFunction("D1", 1), 0))};
    Alternate(project, "D10", false, false);
    Start();
    Click("SET 0 0 1 1 ENT 5");
    // The value changes from 0 to 1, but screen 1 is already shown, so the half-typed 5 survives.
    device.SetRegister(10, 1);
    Poll();
    EXPECT_EQ(Shown(), "00005|00005");

    device.SetRegister(10, 2);
    Poll();
    // On screen 2, ENT has no entry left to finish, and F1 asks for the password again although
    // 0011 was given before. Hence neither D0 nor D1 is written.
    Click("ENT F1");
    EXPECT_EQ(Shown(), "Password input: ");
    EXPECT_THAT(device.TakeWrites(), IsEmpty());
}

} // namespace
} // namespace pelmo::test
