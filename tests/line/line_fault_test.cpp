/*
 * Runs the simulation from the keypad window down to the serial line against a server that
 * misbehaves on request. Each case shows the old values on a sound line, then changes them under
 * the fault, then heals the line and expects the new values without an error. Await runs the event
 * loop and records what the fields show, and the record is judged at the end.
 */
#include "line/line_test.h"
#include "support/core/panel_parts.h"
#include "support/ui/user.h"
#include "ui/sim/keypad_face.h"
#include "ui/sim/sim_panel_dlg.h"
#include "ui/sim/simulation_control.h"

#include <QTest>

#include <array>
#include <set>

namespace pelmo::test {
namespace {

using Values = std::array<int, 3>;

// One polled register. Its index in kFields is also its index in Values, in the screen's elements
// and in everShown.
struct Field
{
    int stationId;
    int address;
};

/// Too far apart to share a read, so all three replies look alike.
constexpr std::array<Field, 3> kFields{{{1, 0}, {1, 50}, {2, 0}}};
constexpr Values kOld{10, 20, 30};
constexpr Values kNew{11, 21, 31};
constexpr char kTimeout[] = " PLC   TIMEOUT  ";
constexpr char kDataError[] = " PLC  DATA ERROR";

// An empty errorRow also means that a key press during the fault must still reach the device.
struct FaultCase
{
    const char* name;
    std::optional<LineFault> fault; ///< none for a port that is unplugged
    std::vector<int> stationIds;
    std::string_view errorRow;
    Values shown; ///< while the fault lasts and the device holds kNew
};

class LineFaultTest : public LineTest, public testing::WithParamInterface<FaultCase>
{
protected:
    LineFaultTest()
    {
        project.m_device.m_deviceName = BareName::From("KX07").value();
        ElementList& elements = project.GetCurScreen().elements;
        for (const auto& [stationId, address] : kFields) {
            elements.emplace_back(SettableRegister("D" + std::to_string(address)));
            elements.back()->SetStationId(stationId);
        }
        // Flips bit 8 of register 100, so 0x1234 becomes 0x1334.
        elements.emplace_back(
            FunctionKey(PanelKeyCode::F1, CoilFunction("B100.8", CoilAction::Reverse)));
        document.NewProject(project);
    }

    void SetValues(const Values& values)
    {
        for (std::size_t i = 0; i < kFields.size(); ++i)
            server.SetRegister(kFields[i].address, values[i], kFields[i].stationId);
    }

    const CRegisterElement& ShownField(std::size_t index) const
    {
        return *keypad.GetDisplay().elements.at(index).As<CRegisterElement>();
    }

    /// Runs the window until the condition holds, and notes every value shown on the way.
    bool Await(const std::function<bool()>& condition)
    {
        // Records before it tests, so the value that ends the wait is noted as well.
        const auto look = [&] {
            for (std::size_t i = 0; i < kFields.size(); ++i)
                everShown[i].insert(shown[i] = std::stoi(ShownField(i).GetValueText()));
            return condition();
        };
        return QTest::qWaitFor(look, 30'000);
    }

    bool AwaitDisplay(const Values& values, std::string_view errorRow)
    {
        return Await([&] { return shown == values && keypad.GetDisplay().errorRow == errorRow; });
    }

    void Press(PanelKeyCode key)
    {
        QTest::mouseClick(&keypad, Qt::LeftButton, {}, KeyRect(key).center());
    }

    /// Presses F1. The entry that SET then starts shows that the panel lives and has handled it.
    bool ReverseBit()
    {
        // An open entry adds an element to the display beyond those of the screen itself.
        const auto isEditing = [&] {
            return keypad.GetDisplay().elements.size() > project.GetCurScreen().elements.size();
        };
        Press(PanelKeyCode::F1);
        Press(PanelKeyCode::Set);
        const bool handled = Await(isEditing);
        Press(PanelKeyCode::Esc);
        return handled && Await(std::not_fn(isEditing));
    }

    User user;
    CRZ42TextDoc document{files};
    QWidget view;
    SimulationControl control{document, view};
    // Must be declared after control, whose constructor puts the keypad into the view.
    CSimPanelDlg& keypad = *view.findChild<CSimPanelDlg*>();
    Values shown{};
    std::array<std::set<int>, 3> everShown;
};

TEST_P(LineFaultTest, ShowsTheErrorWritesNothingWrongAndRecovers)
{
    const FaultCase& row = GetParam();
    server.SetRegister(100, 0x1234);
    SetValues(kOld);
    control.Start(MakeDeviceLinkOpener(files, project, 1));
    ASSERT_TRUE(control.IsSimulating());
    ASSERT_TRUE(AwaitDisplay(kOld, ""));

    if (!row.fault)
        server.Unplug();
    for (const int stationId : row.stationIds)
        server.SetFault(row.fault.value(), stationId);
    // The fault is already in place here; otherwise a sound poll in between could show kNew where
    // kOld is expected.
    SetValues(kNew);
    ASSERT_TRUE(AwaitDisplay(row.shown, row.errorRow));
    ASSERT_TRUE(ReverseBit());
    std::vector<DeviceRequest> expectedWrites;
    // While an error is displayed the key must write nothing, even when only station 2 is silent
    // and the bit lies in station 1.
    if (row.errorRow.empty())
        expectedWrites.push_back(RegisterWrite(100, {0x1334}));
    EXPECT_EQ(server.TakeWrites(), expectedWrites);

    server.PlugIn();
    for (const int stationId : row.stationIds)
        server.SetFault(LineFault::None, stationId);
    server.SetRegister(100, 0x4321);
    ASSERT_TRUE(AwaitDisplay(kNew, ""));
    ASSERT_TRUE(ReverseBit());
    // Bit 8 of 0x4321 is cleared, which gives 0x4221, so the write rests on the fresh value and
    // not on the one from before. As it is the only write, the press made during the fault is not
    // caught up later.
    EXPECT_THAT(server.TakeWrites(), testing::ElementsAre(RegisterWrite(100, {0x4221})));

    // A reply that is damaged at the very moment of the change still carries the old value.
    const int damage = row.shown[0] ^ kNew[0];
    // For BadCheck the damage is 0xFF, so the first field may also show 10 ^ 0xFF = 245. For
    // Silence it is 10 ^ 11 = 1, and 10 ^ 1 is just the new value. Zero is allowed for looks taken
    // before the first reply.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        EXPECT_THAT(everShown[i],
                    testing::IsSubsetOf({0, kOld[i], kOld[i] ^ damage, row.shown[i], kNew[i]}));
    }
    // Line faults belong in the error row and must not raise a message box.
    EXPECT_THAT(user.TakeMessages(), testing::IsEmpty());
}

const FaultCase kFaultCases[] = {
    {"Silence", LineFault::Silence, {1, 2}, kTimeout, kOld},
    {"BadCheck", LineFault::BadCheck, {1, 2}, kDataError, {11 ^ 0xFF, 21 ^ 0xFF, 31 ^ 0xFF}},
    {"ExceptionReply", LineFault::Exception, {1, 2}, kTimeout, kOld},
    {"LateReply", LineFault::Late, {1, 2}, kTimeout, kOld},
    {"ReplyInPieces", LineFault::InPieces, {1, 2}, "", kNew},
    {"StrayBytes", LineFault::StrayBytes, {1, 2}, kDataError, kNew},
    {"OneOfTwoStationsDead", LineFault::Silence, {2}, kTimeout, {11, 21, 30}},
    {"PortUnplugged", std::nullopt, {}, kTimeout, kOld},
};

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Line, LineFaultTest, testing::ValuesIn(kFaultCases),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace pelmo::test
