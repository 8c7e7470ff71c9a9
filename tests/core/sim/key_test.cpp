#include "simulation_test.h"

#include "core/sim/step_rule.h"

namespace pelmo::test {
namespace {

using KeyFunctions = SimulationTest;
using enum CoilAction;
using enum FunctionKind;

TEST_F(KeyFunctions, CoilActionsWriteOnPressAndRelease)
{
    const auto coil = [](bool on) { return Requests{CoilWrite(3, on)}; };
    const auto word = [](std::uint16_t value) { return Requests{RegisterWrite(100, {value})}; };
    const struct
    {
        const char* element;
        CoilAction action;
        Requests onPress;
        Requests onRelease;
    } cases[] = {
        {"M3", SetOn, coil(true)},
        {"M3", SetOff, coil(false)},
        {"M3", Reverse, coil(false)},
        {"M4", Reverse, {CoilWrite(4, true)}},
        {"M3", InstantaneousOn, coil(true), coil(false)},
        {"M3", InstantaneousOff, coil(false), coil(true)},
        {"B100.15", SetOn, word(0x8110)},
        {"B100.4", SetOff, word(0x0100)},
        {"B100.8", Reverse, word(0x0010)},
        {"B100.9", Reverse, word(0x0310)},
        {"B100.0", InstantaneousOn, word(0x0111), word(0x0110)},
        {"B100.4", InstantaneousOn, word(0x0110), word(0x0100)},
        {"B100.4", InstantaneousOff, word(0x0100), word(0x0110)},
        {"M3", static_cast<CoilAction>(5)},
    };
    for (const auto& [element, action, onPress, onRelease] : cases) {
        SCOPED_TRACE(testing::Message() << element << " action " << static_cast<int>(action));
        device.SetCoil(3, true);
        device.SetRegister(100, 0x0110);
        Screen(1) = {FunctionKey(F1, CoilFunction(element, action))};
        Start();
        Press(F1);
        EXPECT_EQ(device.TakeWrites(), onPress);
        Release();
        Release();
        EXPECT_EQ(device.TakeWrites(), onRelease);
    }
}

TEST_F(KeyFunctions, RegisterFunctionsKeepTheDevicesWordOrderAndTheKeysStation)
{
    KeyFunction twoWords = SetFunction("D4", 0x12345678);
    twoWords.registerCount = 2;
    Screen(1) = {FunctionKey(F1, SetFunction("D1", 0xFFFF8001)), FunctionKey(F2, twoWords),
                 FunctionKey(F3, StepFunction(Increase, "DD1", 1, 0xFFFFFFFF))};
    Screen(1)[0]->SetStationId(7);
    project.m_chiefButtons = {{F4, 9, Port::Com1, StepFunction(Degression, "D2", 3, 0)}};
    device.SetRegister(2, 10, 9);
    device.SetRegister(202, 0xFFFF);
    Start();
    Click("F1 F2 F3 F4");
    EXPECT_THAT(device.TakeWrites(),
                ElementsAre(RegisterWrite(1, {0x8001}, 7), RegisterWrite(4, {0x5678, 0x1234}),
                            RegisterWrite(202, {0, 1}), RegisterWrite(2, {7}, 9)));

    project.m_device.m_highFront = true;
    Start();
    Click("F2 F3");
    EXPECT_THAT(device.TakeWrites(),
                ElementsAre(RegisterWrite(4, {0x1234, 0x5678}), RegisterWrite(202, {0, 2})));
}

TEST(StepRule, StaysWithinTheLimitAndNeverWraps)
{
    constexpr NumberFormat kUnsigned = NumberFormat::Unsigned;
    constexpr NumberFormat kSigned = NumberFormat::Signed;
    constexpr std::nullopt_t kRefused = std::nullopt;
    const struct
    {
        FunctionKind kind;
        const char* element;
        NumberFormat format;
        std::int64_t value, step, limit;
        std::optional<std::int64_t> next;
    } cases[] = {
        {Increase, "D0", NumberFormat::Hex, 0xFFFE, 1, 0xFFFF, 0xFFFF},
        {Increase, "D0", kUnsigned, 0xFFFF, 1, 0xFFFF, kRefused},
        {Increase, "D0", kSigned, 100, 1, 100, kRefused},
        {Increase, "D0", kSigned, -5, 2, 100, -3},
        {Increase, "D0", kSigned, 32767, 1, 100, kRefused},
        {Increase, "D0", kSigned, -20, 5, -10, -15},
        {Increase, "D0", kSigned, -12, 5, -10, kRefused},
        {Increase, "D0", kSigned, 5, 1, -10, kRefused},
        {Increase, "D0", kSigned, 32767, 1, -10, kRefused},
        {Increase, "D0", kSigned, 5, -5, 100, 0},
        {Increase, "D0", kSigned, 4, -5, 100, kRefused},
        {Increase, "DD0", kUnsigned, 0xFFFFFFFE, 2, 0xFFFFFFFF, kRefused},
        {Increase, "DD0", kSigned, -70000, 1, 0, -69999},
        {Increase, "DD0", kSigned, INT32_MAX, 1, INT32_MAX, kRefused},
        {Increase, "DD0", kSigned, -1, 0, 100, -1},
        {Degression, "D0", kUnsigned, 5, 5, 0, 0},
        {Degression, "D0", kUnsigned, 3, 5, 0, kRefused},
        {Degression, "D0", kSigned, 5, 10, -100, -5},
        {Degression, "D0", kSigned, -95, 10, -100, kRefused},
        {Degression, "D0", kSigned, -32768, 1, -100, kRefused},
        {Degression, "D0", kSigned, -32768, 1, 10, kRefused},
        {Degression, "DD0", kSigned, 15, 3, 10, 12},
        {Degression, "DD0", kSigned, 12, 3, 10, kRefused},
        {Degression, "DD0", kSigned, INT32_MIN, 1, INT32_MIN, kRefused},
    };
    for (const auto& [kind, element, format, value, step, limit, next] : cases) {
        KeyFunction function = StepFunction(kind, element, static_cast<std::uint32_t>(step),
                                            static_cast<std::uint32_t>(limit));
        function.numberFormat = format;
        const NumberType type = function.GetNumberType();
        const auto stepped = SteppedValue(function, static_cast<std::uint32_t>(value));
        EXPECT_EQ(stepped ? std::optional(type.Value(*stepped)) : std::nullopt, next)
            << value << " by " << step << " to " << limit;
    }
}

TEST_F(KeyFunctions, NothingIsWrittenAfterAReadThatFailed)
{
    for (const ExchangeStatus status : {ExchangeStatus::BadCheck, ExchangeStatus::Timeout}) {
        for (const KeyFunction& function :
             {CoilFunction("M1", Reverse), CoilFunction("B100.1", SetOn),
              CoilFunction("B100.1", InstantaneousOn), StepFunction(Increase, "D1", 1, 9),
              StepFunction(Degression, "DD1", 0, 0)}) {
            Screen(1) = {FunctionKey(F1, function)};
            Start();
            Fail(status, std::not_fn(&DeviceRequest::IsWrite));
            Click("F1");
            EXPECT_THAT(device.TakeWrites(), IsEmpty()) << function.binding.elementName;
        }
    }
}

TEST_F(KeyFunctions, AMomentaryBitIsPutBackWhateverHappensMeanwhile)
{
    Screen(1) = {FunctionKey(F1, CoilFunction("B100.1", InstantaneousOn))};
    device.SetRegister(100, 0x40);
    Start();
    Fail(ExchangeStatus::BadCheck, &DeviceRequest::IsWrite);
    Queue("F1");
    Poll();
    EXPECT_THAT(device.TakeWrites(),
                ElementsAre(RegisterWrite(100, {0x42}), RegisterWrite(100, {0x40})));

    device.SetFault(ExchangeStatus::Ok);
    Press(F1);
    simulation.reset();
    EXPECT_THAT(device.TakeWrites(),
                ElementsAre(RegisterWrite(100, {0x42}), RegisterWrite(100, {0x40})));
}

TEST_F(KeyFunctions, KeysQueuedBehindADeadStationNeitherWaitNorActLater)
{
    Screen(1) = {FunctionKey(F1, StepFunction(Increase, "D1", 1, 9)),
                 FunctionKey(F2, CoilFunction("M1", InstantaneousOff)),
                 FunctionKey(F3, SetFunction("D1", 5))};
    Screen(1)[2]->SetStationId(2);
    Start();
    int framesToLose = 2;
    Fail(ExchangeStatus::Timeout, [&](const DeviceRequest&) { return framesToLose-- > 0; });
    Queue("F1 F1 F2 F3 F1");
    Poll();
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(1, {5}, 2)));

    framesToLose = 1;
    Queue("F1 F1");
    Poll();
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(1, {1})))
        << "one lost frame costs one key";
}

TEST_F(KeyFunctions, NoneRunsWhileTheDisplayShowsATimeout)
{
    Screen(1) = {Light("M0"), FunctionKey(F1, SetFunction("D1", 1)),
                 FunctionKey(Down, JumpFunction(3))};
    LabelScreens();
    device.SetFault(ExchangeStatus::Timeout);
    Start();
    Click("F1 DOWN");
    EXPECT_THAT(device.TakeRequests(), IsEmpty());
    EXPECT_EQ(Shown(), "two| PLC   TIMEOUT  ");
}

TEST_F(KeyFunctions, TheFirstFunctionKeyPrevailsAndElseTheLastChiefButton)
{
    Screen(1) = {FunctionKey(Digit7, SetFunction("D1", 1)),
                 FunctionKey(Digit7, SetFunction("D1", 2))};
    project.m_chiefButtons = {{.key = Digit7, .function = SetFunction("D1", 3)},
                              {.key = Digit7, .function = SetFunction("D1", 4)}};
    Start();
    Click("7 DOWN 7");
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(1, {1}), RegisterWrite(1, {4})));
}

TEST_F(KeyFunctions, EveryKeyCanCarryOne)
{
    for (const PanelKey& key : PanelKeys()) {
        Screen(1) = {FunctionKey(key.code, SetFunction("D1", 1))};
        Start();
        Press(key.code);
        EXPECT_EQ(device.TakeWrites().size(), 1U) << key.legend;
    }
}

TEST_F(KeyFunctions, BuiltInMeaningsApplyWhenNoFunctionTakesTheKey)
{
    const struct
    {
        const char* key;
        std::optional<KeyFunction> function;
        const char* shown;
    } cases[] = {
        {"UP", std::nullopt, "one"},
        {"DOWN", std::nullopt, "three"},
        {"ESC", std::nullopt, "one"},
        {"UP", JumpFunction(3), "three"},
        {"UP", SetFunction("D1", 1), "two"},
        {"UP", StepFunction(Increase, "D2", 1, 0), "two"},
        {"UP", Locked(JumpFunction(3), 0), "one"},
        {"ESC", Locked(JumpFunction(3), 0), "one"},
        // The address 9 does not answer.
        {"UP", SetFunction("D9", 1), "one"},
        {"UP", CoilFunction("M9", Reverse), "two"},
        {"ESC", SetFunction("D9", 1), "two"},
    };
    LabelScreens();
    Fail(ExchangeStatus::Timeout, [](const DeviceRequest& sent) { return sent.address == 9; });
    for (int row = 0; const auto& [key, function, shown] : cases) {
        Screen(2) = {Label("two")};
        if (function)
            Screen(2).push_back(FunctionKey(Keys(key).front(), *function));
        Start();
        Click(std::string("DOWN ") + key);
        EXPECT_EQ(Shown(), shown) << "row " << row;
        ++row;
    }
}

TEST_F(KeyFunctions, WhatDoesNotExistEndsTheSimulationWithNothingSent)
{
    AddressList& list = project.m_device.m_addressGroups;
    list.InsertElement(1, 0, {"D65536", 0x10000});
    for (const KeyFunction& function :
         {JumpFunction(4), CoilFunction("M64", InstantaneousOn), SetFunction("DX1", 1),
          SetFunction("D65536", 1), StepFunction(Increase, "DD8", 1, 9)}) {
        Screen(1) = {FunctionKey(F1, function)};
        Start();
        EXPECT_EQ(ErrorOf([&] { Press(F1); }), msg::kElementAddressMissing);
        simulation.reset();
        EXPECT_THAT(device.TakeRequests(), IsEmpty());
    }

    Screen(2) = {Light("M64")};
    Start();
    EXPECT_THROW(Click("DOWN"), AddressError);
}

TEST_F(KeyFunctions, ABitOutsideItsRegisterIsLeftAlone)
{
    project.m_device.m_addressGroups.InsertElement(2, 0, {"B100.40", 100, 40});
    Screen(1) = {FunctionKey(F1, CoilFunction("B100.40", InstantaneousOn))};
    Start();
    Click("F1");
    EXPECT_THAT(device.TakeRequests(), IsEmpty());
}

} // namespace
} // namespace pelmo::test
