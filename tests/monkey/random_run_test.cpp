#include "monkey/monkey.h"
#include "support/core/project_bytes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ranges>

namespace pelmo::test {

namespace {

constexpr int kShortRunSteps = 300;

QString AddPicture(const Installation& program, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::black);
    image.save(program.folder.filePath(name));
    return program.folder.filePath(name);
}

/// Good, damaged and missing files. The first two are projects.
QStringList AddFiles(Installation& program)
{
    return {
        program.AddFile("full.opf", FullProjectBytes().Join()),
        program.AddFile("example.opf", program.files.Read(EXAMPLE_PROJECT).value()),
        program.AddFile("damaged.opf", FullProjectBytes().Join().substr(0, 400)),
        program.folder.filePath("new.opf"),
        program.folder.filePath("新.opf"),
        AddPicture(program, "dot.bmp", {1, 1}),
        AddPicture(program, "small.bmp", {21, 13}),
        AddPicture(program, "large.bmp", {300, 70}),
        program.AddFile("damaged.bmp", "BM"),
    };
}

/// PELMO_MONKEY_SEED and PELMO_MONKEY_STEPS choose another run than the short ones, and with
/// PELMO_MONKEY_TALLY it lists what it has used.
class RandomRun : public testing::TestWithParam<int>
{
};

} // namespace

TEST_P(RandomRun, BreaksNothing)
{
    const int seed = GetParam();
    const int steps = FromEnvironment("PELMO_MONKEY_STEPS", kShortRunSteps);
    Journal journal(QString("PELMO_MONKEY_SEED=%1 PELMO_MONKEY_STEPS=%2").arg(seed).arg(steps));
    Installation program;
    const QStringList paths = AddFiles(program);
    Monkey monkey(program, paths, seed, journal);
    // Every third run starts without a project.
    if (seed % 3 < 2)
        program.frame.OpenProject(paths[seed % 3]);

    monkey.Run(steps);

    // A run that had got stuck in one window would break nothing either.
    const auto used =
        std::ranges::count_if(monkey.GetTally() | std::views::values, std::identity());
    EXPECT_GT(used, std::min(steps / 6, 100));
    if (qEnvironmentVariableIsSet("PELMO_MONKEY_TALLY")) {
        for (const auto& [name, uses] : monkey.GetTally())
            std::cout << uses << '\t' << name.toStdString() << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun,
                         testing::ValuesIn(qEnvironmentVariableIsSet("PELMO_MONKEY_SEED")
                                               ? std::vector{FromEnvironment("PELMO_MONKEY_SEED",
                                                                             0)}
                                               : std::vector{1, 2, 3}));

} // namespace pelmo::test
