#include "simulation_test.h"

#include "core/sim/entry_value.h"

namespace pelmo::test {
namespace {

using PasswordEntryMode = SimulationTest;
using RegisterEntryMode = SimulationTest;

TEST_F(PasswordEntryMode, TakesFourDigitsAndThenRunsTheKey)
{
    Screen(1) = {FunctionKey(F1, Locked(SetFunction("D1", 1), 0)),
                 FunctionKey(F2, SetFunction("D2", 2))};
    LabelScreens();
    Start();
    Click("F1 CLR 0 1 1 ENT F2 UP ALM SET");
    EXPECT_EQ(Shown(), "Password input: ***");
    Click("1 5 ENT");
    EXPECT_EQ(Shown(), "Password input: ****");
    EXPECT_THAT(device.TakeWrites(), IsEmpty());

    Click("CLR CLR CLR 0 1 1 9 ENT");
    EXPECT_EQ(Shown(), "one");
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(1, {1})));
}

TEST_F(PasswordEntryMode, UnlocksTheLevelOfTheLastPasswordForOneVisit)
{
    project.m_passwords.push_back({3, 1, "3333"});
    Screen(1) = {FunctionKey(F1, Locked(SetFunction("D1", 1), 1))};
    project.m_chiefButtons = {{.key = F2, .function = Locked(SetFunction("D2", 1), 2)},
                              {.key = F3, .function = Locked(SetFunction("D3", 1), 0)}};
    const struct
    {
        const char* keys;
        std::size_t writes;
    } cases[] = {
        {"F1 0 0 1 1 ENT", 0},
        {"F1 0 0 1 1 ENT ESC F3", 1},
        {"F1 2 2 2 2 ENT F1 F3 F2", 3},
        {"F3 2 2 2 2 ENT F1", 2},
        {"F2 3 3 3 3 ENT", 0},
        {"F1 2 2 2 2 ENT F2 0 0 1 1 ENT ESC F1", 1},
        {"F1 2 2 2 2 ENT DOWN UP F1", 1},
        {"F1 2 2 2 2 ENT ESC F1", 1},
        {"F1 2 2 2 2 ESC ENT", 0},
    };
    for (const auto& [keys, writes] : cases) {
        Start();
        Click(keys);
        EXPECT_EQ(device.TakeWrites().size(), writes) << keys;
    }
}

TEST_F(PasswordEntryMode, KeepsItsLineClearOfTheElementThatWaits)
{
    const KeyFunction locked = Locked(JumpFunction(2), 0);
    Screen(1) = {FunctionKey(F1, locked, {0, 24}), FunctionKey(F2, locked, {0, 25})};
    project.m_chiefButtons = {{.key = F3, .function = locked}};
    Start();
    for (const auto& [key, top] : {std::pair{"F1", 96}, {"F2", 0}, {"F3", 32}}) {
        Click(key);
        EXPECT_EQ(Drawn().marks.at(1).rect, (Rect{0, top, 384, top + 32})) << key;
        EXPECT_EQ(display.elements.size(), top == 32 ? 0U : 1U) << key;
        Click("ESC");
    }
}

TEST_F(RegisterEntryMode, EditsThePolledValueUndisturbedAndWritesIt)
{
    CRegisterElement number = SettableRegister("D1");
    number.SetNumberFormat(NumberFormat::Signed);
    number.m_limits = {.upper = 32767, .lower = 0x8000};
    number.SetStationId(3);
    Screen(1) = {number};
    device.SetRegister(1, 12, 3);
    Start();
    Click("SET 3 LEFT UP LEFT DOWN RIGHT 7 +/-");
    device.SetRegister(1, 500, 3);
    Poll();
    EXPECT_EQ(Shown(), "-00073|-00073");
    Click("ENT");
    EXPECT_THAT(device.TakeWrites(), ElementsAre(RegisterWrite(1, {0x10000 - 73}, 3)));

    Click("SET LEFT CLR 4 2");
    EXPECT_EQ(Shown(), "-00042|-00042");
    Click("ESC");
    Poll();
    EXPECT_EQ(Shown(), "-00073");
    EXPECT_THAT(device.TakeWrites(), IsEmpty());
}

TEST_F(RegisterEntryMode, WalksThroughTheSettableRegisters)
{
    Screen(1) = {SettableRegister("D1"), Register("D2"), SettableRegister("D3"),
                 SettableRegister("D4", {}, {true, 1}), FunctionKey(F1, JumpFunction(2))};
    const struct
    {
        const char* keys;
        std::vector<int> addresses;
    } cases[] = {
        {"SET ENT ENT ENT", {1, 3}},
        {"SET SET ENT", {3}},
        {"SET ESC SET ENT", {3}},
        {"SET ALM ENT SET ENT", {1}},
        {"SET SET SET SET ENT", {1}},
        {"SET SET SET 0 0 1 1 ENT ENT", {}},
        {"SET SET SET 2 2 2 2 ENT ENT ENT SET ENT ENT ENT", {4, 1, 3, 4}},
        {"SET F1 ENT SET ENT", {}},
    };
    for (const auto& [keys, addresses] : cases) {
        Start();
        Click(keys);
        std::vector<int> written;
        for (const DeviceRequest& write : device.TakeWrites())
            written.push_back(write.address);
        EXPECT_EQ(written, addresses) << keys;
    }
}

TEST_F(RegisterEntryMode, KeepsAValueThatIsRefusedOrNotConfirmed)
{
    CRegisterElement number = SettableRegister("D1");
    number.m_limits.upper = 50;
    Screen(1) = {number};
    Start();
    Click("SET 5 1 ENT");
    EXPECT_THAT(device.TakeRequests(), IsEmpty());

    Click("DOWN");
    for (const ExchangeStatus status :
         {ExchangeStatus::Timeout, ExchangeStatus::BadCheck, ExchangeStatus::NotBuilt}) {
        device.SetFault(status);
        Click("ENT");
        EXPECT_EQ(Shown(), "00050|00050");
    }
    EXPECT_THAT(warnings, ElementsAre(msg::kWriteRegisterError));
    device.SetFault(ExchangeStatus::Ok);
    Click("ENT");
    EXPECT_EQ(Shown(), "00050");
}

struct EntryCase
{
    const char* element;
    NumberFormat format;
    const char* typed;
    std::optional<std::int64_t> written;
    /// Lower and upper; with two more, project scaling between those.
    std::vector<std::int64_t> limits;
    int digits = 0; ///< 0 for all
    int points = 0;
    IndentManner indent = IndentManner::Right;
    int registerCount = 1;
};

CRegisterElement RegisterOf(const EntryCase& entry)
{
    CRegisterElement number = SettableRegister(entry.element);
    number.SetNumberFormat(entry.format);
    number.SetIndentManner(entry.indent);
    number.m_registerCount = entry.registerCount;
    const NumberType type = number.GetNumberType();
    number.m_inputDigits = entry.digits > 0 ? entry.digits : type.MaxDigits();
    number.m_pointDigits = entry.points;

    std::vector<std::int64_t> limits = entry.limits;
    if (limits.empty())
        limits = {type.Min(), type.Max()};
    number.SetProjectScaling(limits.size() == 4);
    limits.resize(4);
    number.m_limits = {type.Clamp(limits[1]), type.Clamp(limits[0]), type.Clamp(limits[3]),
                       type.Clamp(limits[2])};
    return number;
}

void TypeInto(CRegisterElement& number, std::string_view text)
{
    number.FormatValue(0);
    number.BeginEntry({});
    number.ClearEntry();
    if (text.starts_with('-') != number.GetValueText().starts_with('-'))
        number.ToggleSign();
    for (const char digit : text.substr(text.starts_with('-') ? 1 : 0))
        number.EnterDigit(digit);
}

TEST(EntryValue, GoesBackThroughIndentLimitsAndScaling)
{
    constexpr NumberFormat kHex = NumberFormat::Hex;
    constexpr NumberFormat kUnsigned = NumberFormat::Unsigned;
    constexpr NumberFormat kSigned = NumberFormat::Signed;
    constexpr std::nullopt_t kRefused = std::nullopt;
    const EntryCase cases[] = {
        // The range of the type.
        {"D0", kUnsigned, "65535", 65535},
        {"D0", kUnsigned, "65536", kRefused},
        {"D0", kSigned, "-32768", -32768},
        {"D0", kSigned, "32768", kRefused},
        {"D0", kHex, "FEDC", 0xFEDC},
        {"DD0", kHex, "FEDCBA98", 0xFEDCBA98},
        {"DD0", kUnsigned, "4294967295", 4294967295},
        {"DD0", kUnsigned, "4294967296", kRefused},
        {"DD0", kSigned, "-2147483648", INT32_MIN},
        {"DD0", kSigned, "2147483648", kRefused},
        // The point, the indent and the register count.
        {"D0", kUnsigned, "29", 29, {29, 29}, 5, 2},
        {"D0", kSigned, "-12345", -12345, {}, 5, 5},
        {"D0", kUnsigned, "123", 12300, {}, 3},
        {"D0", kUnsigned, "656", kRefused, {}, 3},
        {"D0", kUnsigned, "123", 123, {}, 3, 1, IndentManner::Left},
        {"D0", kHex, "1A", 0x1A00, {}, 2},
        {"DD0", kHex, "1A", 0x1A000000, {}, 2},
        {"DD0", kSigned, "-21", -2100000000, {}, 2},
        {"D0", kUnsigned, "70000", 70000, {}, 0, 0, IndentManner::Right, 2},
        {"DD0", kUnsigned, "1", kRefused, {}, 0, 0, IndentManner::Right, 2},
        // Limits.
        {"D0", kUnsigned, "9", kRefused, {10, 20}},
        {"D0", kSigned, "-10", -10, {-10, 20}},
        {"D0", kSigned, "-11", kRefused, {-10, 20}},
        {"DD0", kUnsigned, "3000000001", kRefused, {0, 3000000000}},
        // Scaling rounds halves upward, but cuts 32-bit decimals toward zero.
        {"D0", kUnsigned, "100", 1000, {0, 1000, 0, 100}},
        {"D0", kUnsigned, "101", kRefused, {0, 1000, 0, 100}},
        {"D0", kUnsigned, "14", 1, {0, 10, 0, 100}},
        {"D0", kUnsigned, "15", 2, {0, 10, 0, 100}},
        {"D0", kUnsigned, "14", 9, {10, 0, 0, 100}},
        {"D0", kSigned, "-25", -2, {-10, 10, -100, 100}},
        {"D0", kSigned, "-26", -3, {-10, 10, -100, 100}},
        {"DD0", kHex, "F", 2, {0, 10, 0, 100}},
        {"DD0", kUnsigned, "19", 1, {0, 10, 0, 100}},
        {"DD0", kSigned, "-29", -2, {-10, 10, -100, 100}},
        {"DD0", kUnsigned, "4294967293", 4294967293, {0, UINT32_MAX, 0, UINT32_MAX}},
        {"DD0", kSigned, "-7", -7, {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX}},
        {"D0", kUnsigned, "5", kRefused, {0, 1000, 5, 5}},
    };
    for (const EntryCase& entry : cases) {
        CRegisterElement number = RegisterOf(entry);
        TypeInto(number, entry.typed);
        const auto value = EnteredValue(number);
        const NumberType type = number.GetNumberType();
        EXPECT_EQ(value ? std::optional(type.Value(*value)) : std::nullopt, entry.written)
            << entry.element << " showing " << number.GetValueText();
    }
}

} // namespace
} // namespace pelmo::test
