// The built program as a process of its own, watched from outside.

#include "large_project.h"
#include "platform/text.h"
#include "support/system/desktop.h"

#include <QDeadlineTimer>
#include <QThread>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>

namespace pelmo::test {
namespace {

constexpr double kQuietLoad = 0.002;
constexpr int kPatienceMs = 30'000;

/// A program that runs on a desktop for as long as this lives.
class Process
{
public:
    Process(const Desktop& desktop, const QString& program, const QString& project)
    {
        m_process.setProcessEnvironment(desktop.GetEnvironment());
        m_process.start(program, {project});
    }

    ~Process()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    double GetCpuSeconds() const
    {
        clockid_t clock{};
        timespec time{};
        if (clock_getcpuclockid(static_cast<pid_t>(m_process.processId()), &clock) != 0 ||
            clock_gettime(clock, &time) != 0)
            throw std::runtime_error("the program has ended");
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    double GetPeakMegabytes() const
    {
        std::ifstream status("/proc/" + std::to_string(m_process.processId()) + "/status");
        for (std::string word; status >> word;) {
            if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
                return kibibytes * 1024 / 1e6;
        }
        throw std::runtime_error("the program has ended");
    }

    /// Waits until the program has next to nothing left to do.
    void AwaitQuiet() const
    {
        const QDeadlineTimer deadline(kPatienceMs);
        double before = 0;
        do {
            before = GetCpuSeconds();
            QThread::sleep(1);
        } while (GetCpuSeconds() - before > kQuietLoad && !deadline.hasExpired());
    }

private:
    QProcess m_process;
};

/// The program installs a project's device beside itself, so a copy of it is run.
QString CopyInto(const QTemporaryDir& folder, const QString& program)
{
    QDir(folder.path()).mkdir("Device");
    QFile::copy(program, folder.filePath("program"));
    return folder.filePath("program");
}

bool AwaitPicture(const QImage& screen, const QImage& picture)
{
    for (const QDeadlineTimer deadline(kPatienceMs); screen != picture; QThread::usleep(500)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

/// From the start of the process until the screen shows, pixel for pixel, its finished window.
void Start(benchmark::State& state, const char* original)
{
    const QTemporaryDir folder;
    const QString program = CopyInto(folder, original);
    const Desktop desktop;
    const QImage& screen = desktop.GetScreen();
    const QImage empty = screen.copy();

    std::optional<Process> process(std::in_place, desktop, program, EXAMPLE_PROJECT);
    process->AwaitQuiet();
    const QImage finished = screen.copy();
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        process.reset();
        const bool cleared = finished != empty && AwaitPicture(screen, empty);
        state.ResumeTiming();

        process.emplace(desktop, program, EXAMPLE_PROJECT);
        if (!cleared || !AwaitPicture(screen, finished)) {
            state.SkipWithError("the window did not come up as before");
            break;
        }
    }
}

/// The program with the largest project open, and the graph in the middle of the canvas selected.
struct RunningEditor : LargeProject
{
    RunningEditor()
    {
        desktop.AwaitWindow("large.opf$");
        process.AwaitQuiet();
        desktop.Click({640, 200});
    }

    Desktop desktop;
    Process process{desktop, CopyInto(folder, PELMO_PROGRAM), FromPath(path)};
};

/// Opening, more edits than the undo history holds, and saving.
void PeakMemory(benchmark::State& state)
{
    constexpr int kEdits = UndoHistory::kMaxSnapshots + 8;
    RunningEditor editor;
    const auto graphX = [&] { return editor.document.GetCurElements().back()->GetPosition().x; };
    const int before = graphX();
    for ([[maybe_unused]] auto pass : state) {
        editor.desktop.PressKeys(QString("Right ").repeated(kEdits) + "ctrl+s");
        editor.process.AwaitQuiet();
    }
    state.counters["MB"] = editor.process.GetPeakMegabytes();

    editor.document.LoadProject(editor.path);
    if (graphX() != before + kEdits)
        state.SkipWithError("the edits were not made");
}

void Idle(benchmark::State& state)
{
    constexpr int kSeconds = 5;
    const RunningEditor editor;
    editor.process.AwaitQuiet();
    const double before = editor.process.GetCpuSeconds();
    for ([[maybe_unused]] auto pass : state)
        QThread::sleep(kSeconds);
    state.counters["percent"] = (editor.process.GetCpuSeconds() - before) / kSeconds * 100;
}

BENCHMARK_CAPTURE(Start, program, PELMO_PROGRAM)->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(Start, empty, EMPTY_WINDOW)->Iterations(5)->UseRealTime();
BENCHMARK(PeakMemory)->Iterations(1)->Repetitions(1);
BENCHMARK(Idle)->Iterations(1)->Repetitions(1);

} // namespace
} // namespace pelmo::test
