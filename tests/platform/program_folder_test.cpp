/*
 * Checks the conversion to and from GBK, and that ProgramFolder stores bytes unchanged under
 * converted names and replaces a file wholly or not at all. The last test makes real writes fail
 * through a process-wide limit on file size.
 */
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/samples.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace pelmo::test {

TEST(Gbk, ConvertsWholeCharactersAndRefusesThoseItCannotHold)
{
    EXPECT_EQ(ToGbk("版本a"), Hex("B0 E6 B1 BE 'a'"));
    // The second character ends in 5C, the ASCII backslash, and must not be taken for one.
    EXPECT_EQ(FromGbk(Hex("B0 E6 95 5C")), QString("版昞"));
    EXPECT_EQ(ToGbk("a😀"), std::nullopt);
    EXPECT_EQ(ToGbk("ß"), std::nullopt);
    // 31 cannot follow B0 in GBK, so the broken lead byte becomes U+FFFD and the digit survives.
    EXPECT_EQ(FromGbk(Hex("B0 '1'")), QString("\uFFFD1"));
}

TEST(ProgramFolder, KeepsFilesUnderTheirChineseNames)
{
    const QTemporaryDir folder;
    ProgramFolder files(folder.path());
    const std::string name = Hex("B0 E6 '.add'");
    files.MakeFolder("Device");
    files.Replace(files.PathOf("Device", name), Hex("00 0D 0A"), "failed");

    EXPECT_TRUE(QFile::exists(folder.filePath("Device/版.add")));
    EXPECT_THAT(files.ListFolder("Device"), testing::ElementsAre(name));
    EXPECT_EQ(files.Read(files.PathOf("Device", name)), Hex("00 0D 0A"));
    EXPECT_EQ(files.Read(files.PathOf("Device", "other")), std::nullopt);
}

TEST(ProgramFolder, AWriteThatFailsMidwayLeavesTheOldFileWhole)
{
    const QTemporaryDir folder;
    ProgramFolder files(folder.path());
    const auto path = files.PathOf(".", "project.opf");
    files.Replace(path, "old", "failed");

    // The signal's default action would end the process; ignored, it leaves the write to fail with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops, so it can be raised again.
    const rlimit small{100, before.rlim_max};
    // The first size stays in Qt's buffer until the end; the second does not.
    for (const std::size_t size : {1000, 1000000}) {
        setrlimit(RLIMIT_FSIZE, &small);
        const std::string error = ErrorOf([&] { files.Replace(path, Bytes(size, 'x'), "failed"); });
        // Lifted before the checks, since it binds every file that this process writes.
        setrlimit(RLIMIT_FSIZE, &before);

        EXPECT_THAT(error, testing::StartsWith("failed\n"));
        EXPECT_EQ(files.Read(path), "old");
        EXPECT_EQ(files.ListFolder(".").size(), 1U);
    }
}

} // namespace pelmo::test
