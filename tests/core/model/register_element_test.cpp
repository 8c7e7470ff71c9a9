#include "core/model/element/register_element.h"

#include <gtest/gtest.h>

#include <map>

namespace pelmo::test {

using enum NumberFormat;

namespace {

constexpr std::uint32_t Minus(int magnitude)
{
    return static_cast<std::uint32_t>(-magnitude);
}

struct Layout
{
    NumberFormat format;
    int registers;
    int digits;
    int point = 0;
    IndentManner indent = IndentManner::Left;

    CRegisterElement Build() const
    {
        CRegisterElement field;
        field.SetNumberFormat(format);
        field.m_registerCount = registers;
        field.m_inputDigits = digits;
        field.m_pointDigits = point;
        field.SetIndentManner(indent);
        return field;
    }
};

} // namespace

TEST(RegisterElement, FormatsValuesAndSamples)
{
    const struct
    {
        Layout layout;
        std::uint32_t raw;
        const char* text;
        const char* sample;
    } cases[] = {
        {{Unsigned, 1, 5, 2}, 12345, "123.45", "123.45"},
        {{Unsigned, 1, 5, 5}, 12345, "0.12345", "0.12345"},
        {{Unsigned, 1, 3}, 123, "123", "345"},
        {{Unsigned, 1, 3, 0, IndentManner::Right}, 123, "001", "123"},
        {{Unsigned, 2, 10}, 0xFFFFFFFF, "4294967295", "1234567890"},
        {{Signed, 1, 5}, 123, "+00123", "-12345"},
        {{Signed, 1, 5, 1}, 0xFF85, "-0012.3", "-1234.5"},
        {{Signed, 2, 10}, 0x80000000, "-2147483648", "-1234567890"},
        {{Hex, 1, 3}, 0x1A, "01A", "234"},
        {{Hex, 2, 8}, 0x1A2B3, "0001A2B3", "12345678"},
        {{Unsigned, 1, 7, 9}, 1, "0.0000001", "0.1234567"},
    };
    for (const auto& [layout, raw, text, sample] : cases) {
        CRegisterElement field = layout.Build();
        field.FormatValue(raw);
        EXPECT_EQ(field.GetValueText(), text);
        EXPECT_EQ(field.BuildSampleText(), sample);
    }
}

TEST(RegisterElement, LimitsAndScalesAsThePanelDoes)
{
    const RegisterLimits tenth{1000, Minus(1000), 100, Minus(100)};
    const struct
    {
        Layout layout;
        RegisterLimits limits;
        std::uint32_t raw;
        const char* text;
    } cases[] = {
        {{Unsigned, 1, 3}, {1000, 0, 100, 0}, 15, "002"},
        {{Unsigned, 1, 3}, {1000, 0, 100, 0}, 14, "001"},
        {{Unsigned, 1, 3}, {1000, 0, 100, 0}, 5000, "100"},
        {{Unsigned, 1, 3}, {7, 7, 100, 20}, 7, "020"},
        {{Signed, 1, 3}, tenth, 0x10000 - 27, "-002"},
        {{Signed, 2, 3}, tenth, Minus(5000), "-100"},
        {{Signed, 1, 3}, {10, 0, 0, 100}, 3, "+070"},
    };
    for (const auto& [layout, limits, raw, text] : cases) {
        CRegisterElement field = layout.Build();
        field.m_limits = limits;
        field.SetProjectScaling(true);
        field.FormatValue(raw);
        EXPECT_EQ(field.GetValueText(), text) << raw;
    }

    CRegisterElement field;
    field.m_limits.upper = 100;
    field.FormatValue(150);
    EXPECT_EQ(field.GetValueText(), "00150");
    field.SetSettable(true);
    field.FormatValue(150);
    EXPECT_EQ(field.GetValueText(), "00100");
}

TEST(RegisterElement, ScalesAFallingRangeInTheWidthOfItsFormat)
{
    // 0..4095 onto 100..0: the unsigned formats count the span modulo 2^32, so 1000 scales to
    // 1048832138 whatever the width; the signed ones fall from 100 to 0.
    const RegisterLimits falling{4095, 0, 0, 100};
    const struct
    {
        Layout layout;
        const char* text;
    } cases[] = {
        {{Hex, 1, 4, 0, IndentManner::Right}, "3E83"},
        {{Hex, 1, 4}, "E88A"},
        {{Unsigned, 1, 5, 0, IndentManner::Right}, "10488"},
        {{Unsigned, 1, 5}, "32138"},
        {{Signed, 1, 5}, "+00076"},
        {{Hex, 2, 8}, "3E83E88A"},
        {{Unsigned, 2, 10}, "1048832138"},
        {{Signed, 2, 10}, "+1048832138"},
    };
    for (const auto& [layout, text] : cases) {
        CRegisterElement field = layout.Build();
        field.m_limits = falling;
        field.SetProjectScaling(true);
        field.FormatValue(1000);
        EXPECT_EQ(field.GetValueText(), text)
            << static_cast<int>(layout.format) << " " << layout.registers << " " << layout.digits;
    }
}

TEST(RegisterElement, KeypadEntryEditsOnlyTheDigits)
{
    const struct
    {
        Layout layout;
        std::uint32_t raw;
        std::string keys;
        const char* text;
    } cases[] = {
        {{Unsigned, 1, 5, 2}, 12345, "6", "234.56"},
        {{Unsigned, 1, 5, 2}, 12345, "c", "000.00"},
        {{Unsigned, 1, 5, 2}, 12345, "<<9", "129.45"},
        {{Unsigned, 1, 5, 2}, 12345, "<<>9", "123.95"},
        {{Unsigned, 1, 5, 2}, 12345, "<<<<<<<9", "923.45"},
        {{Unsigned, 1, 3, 3}, 123, "4<<<<9", "0.934"},
        {{Signed, 1, 3}, 123, "4s", "-234"},
        {{Signed, 1, 3}, 0xFFFF, "c<<<<^", "-100"},
        {{Unsigned, 1, 2}, 9, "s>^<v", "90"},
        {{Hex, 1, 3}, 0x0F9, "^<^<v", "F0A"},
        {{Unsigned, 1, 0}, 1, "1<>^vcs", ""},
    };
    for (const auto& [layout, raw, keys, text] : cases) {
        CRegisterElement field = layout.Build();
        field.FormatValue(raw);
        field.BeginEntry({});
        const std::map<char, void (CRegisterElement::*)()> actions{
            {'<', &CRegisterElement::CursorLeft},     {'>', &CRegisterElement::CursorRight},
            {'^', &CRegisterElement::IncrementDigit}, {'v', &CRegisterElement::DecrementDigit},
            {'c', &CRegisterElement::ClearEntry},     {'s', &CRegisterElement::ToggleSign}};
        for (const char key : keys) {
            if (actions.contains(key))
                (field.*actions.at(key))();
            else
                field.EnterDigit(key);
        }
        field.FormatValue(7); // a poll does not disturb the entry
        EXPECT_EQ(field.GetValueText(), text) << keys;
    }
}

} // namespace pelmo::test
