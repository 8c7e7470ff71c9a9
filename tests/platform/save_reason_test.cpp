#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/samples.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <iostream>

namespace pelmo::test {

namespace {

/// Saves into a file system that has room for only so many bytes, and tells what the user reads.
[[noreturn]] void SaveWithRoomFor(rlim_t room, std::size_t size)
{
    QTemporaryDir folder;
    ProgramFolder files(folder.path());
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit limited{room, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const std::string error = ErrorOf(
        [&] { files.Replace(ToPath(folder.filePath("saved")), Bytes(size, 'x'), "Cannot save"); });
    // The limit holds for what the test reads of this process too.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::cerr << error;
    std::_Exit(0);
}

} // namespace

TEST(SaveReasonDeathTest, AFailedSaveNamesTheSystemsReason)
{
    // Small files wait in Qt's buffer; large ones are written at once, and may be written in part.
    const std::string reason = std::string("Cannot save\n.*saved: ") + std::strerror(EFBIG);
    for (const std::size_t size : {100, 100'000}) {
        for (const rlim_t room : {rlim_t{0}, rlim_t{size / 2}, rlim_t{size - 1}}) {
            EXPECT_EXIT(SaveWithRoomFor(room, size), testing::ExitedWithCode(0), reason)
                << size << " " << room;
        }
    }
}

} // namespace pelmo::test
