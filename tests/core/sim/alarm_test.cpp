#include "simulation_test.h"

namespace pelmo::test {
namespace {

using Kind = DeviceRequest::Kind;

class AlarmScreen : public SimulationTest
{
protected:
    AlarmScreen()
    {
        LabelScreens();
        project.m_alarmSections = {Alarms("M19", 3), Alarms("B100.9", 7)};
    }

    /// Keys wait for the end of a pass while the alarm screen is up.
    std::string ShownAfter(const std::string& legend)
    {
        Click(legend);
        Poll();
        return Shown();
    }
};

TEST_F(AlarmScreen, ReadsWholeWordsButHeedsOnlyTheAlarmsOwnBits)
{
    Start();
    device.SetCoil(18, true);
    device.SetCoil(22, true);
    device.SetRegister(100, 0x01FF);
    device.SetRegister(101, 0xFFFF);
    Poll();
    EXPECT_THAT(device.TakeRequests(), ElementsAre(DeviceRequest{Kind::ReadBits, 1, 16, 16},
                                                   DeviceRequest{Kind::ReadRegisters, 1, 100, 2}));
    EXPECT_EQ(Shown(), "one");
    EXPECT_EQ(ShownAfter("ALM"), "No Alarm!");
}

TEST_F(AlarmScreen, ComesUpOnceForEachNewAlarm)
{
    Start();
    device.SetCoil(21, true);
    Poll();
    EXPECT_EQ(Shown(), "M21");
    device.SetRegister(100, 0x8000);
    Poll();
    EXPECT_EQ(Shown(), "M21|B100.15");

    EXPECT_EQ(ShownAfter("ESC"), "one");
    device.SetCoil(21, false);
    Poll();
    EXPECT_EQ(Shown(), "one");
    device.SetCoil(21, true);
    Poll();
    EXPECT_EQ(Shown(), "M21|B100.15");

    device.SetFault(ExchangeStatus::Timeout);
    Poll();
    EXPECT_EQ(Shown(), "one| PLC   TIMEOUT  ");
    device.SetFault(ExchangeStatus::BadCheck);
    Poll();
    EXPECT_EQ(Shown(), "M21|B100.15");
}

TEST_F(AlarmScreen, OpensOnItsLastPageAndTurnsFourLinesAtATime)
{
    for (const int coil : {19, 20, 21})
        device.SetCoil(coil, true);
    device.SetRegister(100, 0xFE00);
    Start();
    EXPECT_EQ(Shown(), "B100.14|B100.15");
    EXPECT_EQ(ShownAfter("DOWN"), "B100.14|B100.15");
    EXPECT_EQ(ShownAfter("UP"), "B100.10|B100.11|B100.12|B100.13");
    EXPECT_EQ(ShownAfter("UP"), "M19|M20|M21|B100.9");
    EXPECT_EQ(ShownAfter("UP"), "M19|M20|M21|B100.9");
    EXPECT_EQ(ShownAfter("DOWN"), "B100.10|B100.11|B100.12|B100.13");

    device.SetRegister(100, 0);
    Poll();
    EXPECT_EQ(Shown(), "M19|M20|M21") << "the page that was shown is gone";
}

TEST_F(AlarmScreen, ParksOnlyTheLastKeyAndLeavesFunctionKeysIdle)
{
    Screen(1).push_back(FunctionKey(F1, SetFunction("D1", 1)));
    Screen(1).push_back(FunctionKey(Esc, SetFunction("D1", 2)));
    Start();
    Click("ALM");
    EXPECT_EQ(ShownAfter("ESC F1"), "No Alarm!");
    EXPECT_EQ(ShownAfter("ESC"), "one");
    EXPECT_THAT(device.TakeWrites(), IsEmpty());
    EXPECT_EQ(beeps, 3);
}

TEST_F(AlarmScreen, AChiefButtonTakesItDownAndAParkedMomentaryOneIsCompleted)
{
    project.m_chiefButtons = {
        {.key = F1, .function = CoilFunction("M1", CoilAction::InstantaneousOn)}};
    Start();
    Click("ALM");
    EXPECT_EQ(ShownAfter("F1"), "one");
    EXPECT_THAT(device.TakeWrites(), ElementsAre(CoilWrite(1, true), CoilWrite(1, false)));

    Click("ALM");
    Press(F1);
    Poll();
    EXPECT_TRUE(device.GetCoil(1));
    Release();
    EXPECT_FALSE(device.GetCoil(1));
}

TEST_F(AlarmScreen, AStepWhoseReplyIsDamagedIsNotRepeated)
{
    Fail(ExchangeStatus::BadCheck, &DeviceRequest::IsWrite);
    for (int presses = 0; const char* legend : {"F1", "7", "ENT", "SET"}) {
        project.m_chiefButtons = {{.key = Keys(legend).front(),
                                   .function = StepFunction(FunctionKind::Increase, "D1", 1, 100)}};
        Start();
        Click("ALM");
        EXPECT_EQ(ShownAfter(legend), "one");
        EXPECT_EQ(device.GetRegister(1), ++presses) << legend;
    }
}

TEST_F(AlarmScreen, MomentaryKeysMuteItOrBringItUp)
{
    Screen(1).push_back(FunctionKey(F1, CoilFunction("M19", CoilAction::InstantaneousOn)));
    Screen(1).push_back(FunctionKey(F2, CoilFunction("M22", CoilAction::InstantaneousOff)));
    Screen(1).push_back(FunctionKey(F3, CoilFunction("M23", CoilAction::InstantaneousOff)));
    Start();
    Press(F1);
    Poll();
    EXPECT_EQ(Shown(), "one");
    Release();

    Press(std::nullopt);
    device.SetCoil(20, true);
    Poll();
    EXPECT_EQ(Shown(), "M20");

    EXPECT_EQ(ShownAfter("ESC"), "one");
    EXPECT_EQ(ShownAfter("F3"), "one");
    EXPECT_EQ(ShownAfter("F2"), "M20");
}

TEST_F(AlarmScreen, CopesWithTooManyAndOversizedBlocks)
{
    project.m_alarmSections.assign(8, Alarms("M0", 1));
    project.m_alarmSections[0].rows.resize(200, {"", "far"});
    project.m_alarmSections.push_back(Alarms("M1", 1));
    project.m_alarmSections.back().stationId = 2;
    device.SetCoil(199, true);
    device.SetCoil(1, true, 2);
    Start();
    EXPECT_EQ(Shown(), "far");

    device.SetFault(ExchangeStatus::NotBuilt);
    Poll();
    EXPECT_EQ(Shown(), "one| PLC   TIMEOUT  ");
}

TEST_F(AlarmScreen, DoesNotExistWithoutAlarms)
{
    project.m_alarmSections = {{.groupName = "M"}};
    Start();
    EXPECT_EQ(ShownAfter("ALM"), "one");
}

} // namespace
} // namespace pelmo::test
