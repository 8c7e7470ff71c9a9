#include "core/model/document.h"
#include "core/model/element/bitmap_element.h"
#include "core/support/messages.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/samples.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace pelmo::test {

namespace {

constexpr uid_t kNobody = 65534;

/// A project that has been saved, and has then grown far beyond Qt's write buffer.
class InterruptedSaveDeathTest : public testing::Test
{
protected:
    InterruptedSaveDeathTest()
    {
        document.NewProject(SampleProject());
        document.SaveProject(path);
        oldFile = files.Read(path).value();
        document.EditScreen([](ScreenRecord& screen) {
            screen.elements.emplace_back(CBitmapElement::BuildFromPanelImage(
                {}, {kPanelWidth, kPanelHeight}, Bytes(kPanelWidth * kPanelHeight, '\0')));
        });
        const auto whole = ToPath(elsewhere.filePath("whole.opf"));
        CRZ42TextDoc(document).SaveProject(whole);
        newSize = std::filesystem::file_size(whole);
    }

    /// Ends the child process with 0 when the save is refused and the project stays modified.
    [[noreturn]] void SaveAndExit()
    {
        const std::string error = ErrorOf([&] { document.SaveProject(path); });
        std::_Exit(error.starts_with(msg::kSaveOrOpenFileError) && document.IsModified() ? 0 : 1);
    }

    /// From here on, a write beyond this size of file raises a signal and then fails.
    static void LimitFiles(rlim_t size, void (*onSignal)(int))
    {
        const rlimit limit{size, size};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onSignal);
    }

    /// Before the first byte, in the middle, and before the last byte.
    std::vector<rlim_t> Moments() const { return {0, newSize / 2, newSize - 1}; }

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    ProgramFolder files{folder.path()};
    CRZ42TextDoc document{files};
    std::filesystem::path path = ToPath(folder.filePath("project.opf"));
    Bytes oldFile;
    rlim_t newSize = 0;
};

} // namespace

TEST_F(InterruptedSaveDeathTest, AReadOnlyFolderLeavesTheOldFileWhole)
{
    // The file itself could be overwritten, but not in one step.
    std::filesystem::permissions(path, std::filesystem::perms(0666));
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms(0555));
    const auto saveAsOrdinaryUser = [this] {
        if ((geteuid() == 0 && setuid(kNobody) != 0) || files.Read(path) != oldFile)
            std::_Exit(2);
        SaveAndExit();
    };
    EXPECT_EXIT(saveAsOrdinaryUser(), testing::ExitedWithCode(0), "");
    std::filesystem::permissions(path.parent_path(), std::filesystem::perms(0700));

    EXPECT_EQ(files.Read(path), oldFile);
}

TEST_F(InterruptedSaveDeathTest, AFullDiskLeavesTheOldFileWholeAndNothingBesideIt)
{
    for (const rlim_t room : Moments()) {
        EXPECT_EXIT((LimitFiles(room, SIG_IGN), SaveAndExit()), testing::ExitedWithCode(0), "");
        EXPECT_EQ(files.Read(path), oldFile) << room;
        EXPECT_THAT(files.ListFolder("."), testing::ElementsAre("project.opf"));
    }
}

TEST_F(InterruptedSaveDeathTest, AKillLeavesTheOldFileWholeAndTheNextSaveWorks)
{
    const auto die = [](int) { std::raise(SIGKILL); };
    for (const rlim_t written : Moments()) {
        EXPECT_EXIT((LimitFiles(written, die), SaveAndExit()), testing::KilledBySignal(SIGKILL),
                    "");
        EXPECT_EQ(files.Read(path), oldFile) << written;
    }
    document.SaveProject(path);
    EXPECT_EQ(std::filesystem::file_size(path), newSize);
}

} // namespace pelmo::test
