// Opening and saving real files, and the address list's share of that.

#include "core/device/device_files.h"
#include "large_project.h"

#include <benchmark/benchmark.h>

namespace pelmo::test {
namespace {

// The first argument is the number of screens and the second the number of names, in the order
// that ProjectSizes registers them.
LargeProject ProjectFor(const benchmark::State& state)
{
    return LargeProject(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void Open(benchmark::State& state)
{
    // Building the project also saves and loads it once. That happens before the loop, so it is
    // not in the measured time.
    LargeProject project = ProjectFor(state);
    for ([[maybe_unused]] auto pass : state)
        project.document.LoadProject(project.path);
}

void Save(benchmark::State& state)
{
    LargeProject project = ProjectFor(state);
    for ([[maybe_unused]] auto pass : state)
        project.document.SaveProject(project.path);
}

void ReadList(benchmark::State& state)
{
    // The list does not depend on the screens, so one is enough, and the first argument is the
    // number of names here.
    const LargeProject project(1, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state)
        ReadAddressListFile(project.files, project.document.GetDevice().m_deviceName);
}

void WriteList(benchmark::State& state)
{
    LargeProject project(1, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state)
        WriteAddressListFile(project.files, project.document.GetDevice());
}

void ProjectSizes(benchmark::internal::Benchmark* family)
{
    family->ArgNames({"screens", "names"})->UseRealTime();
    // TargetReport finds these figures by names such as "Open/screens:64/names:65536". If an
    // argument is renamed or a size dropped, its ratios come out as "not measured".
    family->Args({kMostScreens, kMostNames})->Args({64, kMostNames})->Args({kMostScreens, 256});
}

BENCHMARK(Open)->Apply(ProjectSizes);
BENCHMARK(Save)->Apply(ProjectSizes);
BENCHMARK(ReadList)->ArgName("names")->Arg(kMostNames)->Arg(256)->UseRealTime();
BENCHMARK(WriteList)->ArgName("names")->Arg(kMostNames)->Arg(256)->UseRealTime();

} // namespace
} // namespace pelmo::test
