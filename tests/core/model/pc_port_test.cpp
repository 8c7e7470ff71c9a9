/*
 * Reads the PC's port number from a file in memory and expects 1 whenever the file is missing or
 * holds no usable number.
 */
#include "core/model/pc_port.h"

#include "support/core/memory_files.h"
#include "support/core/samples.h"

#include <gtest/gtest.h>

namespace pelmo::test {
namespace {

TEST(PcPort, IsFourBytesLowFirstAndOtherwiseOne)
{
    MemoryFiles files;
    EXPECT_EQ(ReadPcPort(files), 1);

    // A fifth byte is ignored, while three bytes are too few. Zero and FF FF FF FF, which is -1 if
    // read as signed, also fall back to 1.
    const std::pair<const char*, int> cases[] = {{"0C 00 00 00", 12},
                                                 {"03 00 00 00 FF", 3},
                                                 {"05 00 00", 1},
                                                 {"00 00 00 00", 1},
                                                 {"FF FF FF FF", 1}};
    for (const auto& [bytes, port] : cases) {
        files.contents["/PZ.DAT"] = Hex(bytes);
        EXPECT_EQ(ReadPcPort(files), port) << bytes;
    }
}

} // namespace
} // namespace pelmo::test
