/*
 * Checks NumberType in both directions: Parse turns a text into 32 bits or nothing, and Text reads
 * such bits back in the chosen format and width.
 */
#include "core/support/number_text.h"

#include <gtest/gtest.h>

namespace pelmo::test {

TEST(NumberType, ParsesOnlyWholeNumbersInRange)
{
    using enum NumberFormat;
    // Some refusals rule out wrapping: 0x1000000001 would leave 1 in its low 32 bits and
    // 4294967296 would leave 0. A narrow negative number fills all 32 bits, so -32768 is
    // 0xFFFF8000.
    const struct
    {
        NumberType type;
        const char* text;
        std::optional<std::uint32_t> bits;
    } cases[] = {
        {{Hex, false}, "ffFF", 0xFFFF},
        {{Hex, false}, "10000", {}},
        {{Hex, true}, "FFFFFFFF", 0xFFFFFFFF},
        {{Hex, true}, "1000000001", {}},
        {{Hex, true}, " 1", {}},
        {{Unsigned, false}, "065535", 65535},
        {{Unsigned, false}, "-1", {}},
        {{Unsigned, true}, "4294967296", {}},
        {{Unsigned, true}, "", {}},
        {{Signed, false}, "-32768", 0xFFFF8000},
        {{Signed, false}, "32768", {}},
        {{Signed, true}, "-2147483648", 0x80000000},
        {{Signed, true}, "-", {}},
    };
    for (const auto& [type, text, bits] : cases)
        EXPECT_EQ(type.Parse(text), bits) << text;
}

TEST(NumberType, ReadsASixteenBitValueFromItsLowBits)
{
    // 0xFFFB is 65531; read as 16 signed bits it is 65531 - 65536 = -5.
    EXPECT_EQ((NumberType{NumberFormat::Signed, false}.Text(0xFFFB)), "-5");
    EXPECT_EQ((NumberType{NumberFormat::Signed, true}.Text(0xFFFB)), "65531");
    EXPECT_EQ((NumberType{NumberFormat::Hex, false}.Text(0xFFFFFFFB)), "FFFB");
}

} // namespace pelmo::test
