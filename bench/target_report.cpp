/*
 * Collects one figure for each benchmark that succeeds, and at the end sets the figures against
 * their limits. The library calls ReportRuns as results arrive, which fills `m_figures`, and
 * Finalize after the last of them. Finalize looks figures up by the start of their names, so those
 * texts must agree with the registered names and arguments. A missing figure is NaN, which passes
 * through the ratios and differences and ends as "not measured".
 */
#include "target_report.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace pelmo::test {

namespace {

// Without `most` the row is for information and gets no verdict. The limit itself still counts as
// met.
void PrintRow(const char* what, double figure, const char* unit, std::optional<double> most = {})
{
    if (std::isnan(figure)) {
        std::printf("%-58s not measured\n", what);
        return;
    }
    std::printf("%-58s %7.2f %-2s", what, figure, unit);
    if (most)
        std::printf("   at most %3g %-2s  %s", *most, unit, figure <= *most ? "met" : "MISSED");
    std::puts("");
}

} // namespace

void TargetReport::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // A failed run is printed but stores no figure, so its row does not show a misleading
        // time.
        if (run.error_occurred) {
            ConsoleReporter::ReportRuns({run});
        } else if (run.repetitions == 1 || run.aggregate_name == "median") {
            // A repeated benchmark is represented by its median alone; its single runs and other
            // aggregates are dropped. The median's name ends in "_median", which the lookup by
            // prefix tolerates.
            ConsoleReporter::ReportRuns({run});
            // A counter takes precedence over the time. With several counters, the first by name
            // would be taken. The time is in the benchmark's unit, which main sets to
            // milliseconds.
            m_figures[run.benchmark_name()] = run.counters.empty()
                                                  ? run.GetAdjustedRealTime()
                                                  : run.counters.begin()->second.value;
        }
    }
}

void TargetReport::Finalize()
{
    std::puts("");
    PrintRow("open, 256 screens against 64", ScreenRatio("Open"), "x", 4.5);
    PrintRow("save, 256 screens against 64", ScreenRatio("Save"), "x", 4.5);
    PrintRow("open, 65,536 names against 256, less reading the list", NameRatio("Open", "ReadList"),
             "x", 1.5);
    PrintRow("save, 65,536 names against 256, less writing the list",
             NameRatio("Save", "WriteList"), "x", 1.5);
    // The slash keeps the prefix to this benchmark's own arguments, and the largest figure over
    // all element kinds is taken.
    PrintRow("one edit with snapshot and repaint, slowest kind", Worst("Edit/"), "ms", 16);
    PrintRow("one Undo with repaint, slowest kind", Worst("Undo/"), "ms", 16);
    PrintRow("peak memory with all 32 snapshots held", Worst("PeakMemory"), "MB", 250);
    PrintRow("start with the example project against an empty window",
             Worst("Start/program") / Worst("Start/empty"), "x", 3);
    PrintRow("an idle editor's share of a core", Worst("Idle"), "%", 1);
    PrintRow("a poll pass against its time on the wire", Worst("PollPass"), "x", 1.1);
    std::puts("");
    PrintRow("open the largest project in the window", Worst("OpenInWindow"), "ms");
    PrintRow("element picker on 65,536 names: open", Worst("PickerOpen"), "ms");
    PrintRow("element picker on 65,536 names: match", Worst("PickerMatch"), "ms");
    PrintRow("address list of 65,536 names: open and close", Worst("ListOpen"), "ms");
    PrintRow("address list of 65,536 names: scroll", Worst("ListScroll"), "ms");
    PrintRow("address list of 65,536 names: keystroke", Worst("ListKeystroke"), "ms");
}

double TargetReport::Worst(const std::string& name) const
{
    // std::fmax ignores a NaN beside a number, so the first match replaces this start value, and
    // without a match it remains. std::max would keep the NaN for good.
    double worst = NAN;
    for (const auto& [benchmarkName, figure] : m_figures) {
        if (benchmarkName.starts_with(name))
            worst = std::fmax(worst, figure);
    }
    return worst;
}

double TargetReport::ScreenRatio(const std::string& operation) const
{
    return Worst(operation + "/screens:256/names:65536") /
           Worst(operation + "/screens:64/names:65536");
}

// Takes the list's share off both times before dividing. If opening takes 300 ms with 200 ms for
// the list, and 90 ms with 10 ms at 256 names, the ratio is 100 / 80 = 1.25. The list benchmarks
// have no "screens" argument, so that part is added to the operation's name alone.
double TargetReport::NameRatio(const std::string& operation, const std::string& listOperation) const
{
    const auto withoutList = [&](const std::string& names) {
        return Worst(operation + "/screens:256" + names) - Worst(listOperation + names);
    };
    return withoutList("/names:65536") / withoutList("/names:256");
}

} // namespace pelmo::test
