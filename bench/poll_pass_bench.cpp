// A poll pass through the real plug-in and serial port, against a device that answers at the pace
// of the line. "wire_ratio" is its time over that of its frames and their silences.

#include "core/sim/simulation.h"
#include "platform/device_connection.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/core/panel_parts.h"
#include "support/core/samples.h"
#include "support/device/modbus_server.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace pelmo::test {
namespace {

constexpr int kBaud = 19200;
constexpr int kBitsPerByte = 10;
constexpr int kReadCommandBytes = 8;
constexpr double kSilenceBytes = 3.5;

class IdleHost : public SimulationHost
{
public:
    std::optional<KeyEvent> TakeKeyEvent() override { return std::nullopt; }
    bool IsStopRequested() const override { return false; }
    std::int64_t GetTick() const override { return 0; }
    void Show(PanelDisplay display) override { failed = failed || !display.errorRow.empty(); }
    void Beep() override {}
    void Warn(std::string_view) override {}

    bool failed = false;
};

/// A register and a light at every `spacing`-th of 64 addresses.
Project BusyProject(int spacing)
{
    Project project = SampleProject();
    project.m_com1.baud = kBaud;
    for (int address = 0; address < 64; address += spacing) {
        project.GetCurScreen().elements.emplace_back(Register("D" + std::to_string(address)));
        project.GetCurScreen().elements.emplace_back(Light("M" + std::to_string(address)));
    }
    return project;
}

double WireSeconds(const Project& project, const DeviceLink& link)
{
    double bytes = 0;
    for (const ReadCommand& command :
         BuildReadCommands(CheckScreenAddresses(project, 0), project.m_device, link)) {
        bytes += kReadCommandBytes + link.GetReplyLength(command.kind, command.count).value() +
                 2 * kSilenceBytes;
    }
    return bytes * kBitsPerByte / kBaud;
}

void PollPass(benchmark::State& state)
{
    const QTemporaryDir folder;
    QFile::link(QFileInfo(MODBUS_PLUGIN).path(), folder.filePath("Protocol"));
    ModbusServer server(ToPath(folder.filePath("COM1")));
    server.SetBaudRate(kBaud);

    const Project project = BusyProject(static_cast<int>(state.range(0)));
    const auto link = MakeDeviceLinkOpener(ProgramFolder(folder.path()), project, 1)({});
    IdleHost host;
    Simulation simulation(project, *link, host);
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto pass : state)
        simulation.SimulationLoop();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    if (host.failed)
        state.SkipWithError("an exchange failed");
    state.counters["wire_ratio"] = {taken.count() / WireSeconds(project, *link),
                                    benchmark::Counter::kAvgIterations};
}

// Long replies, and the shortest ones, where the cost of each exchange weighs most.
BENCHMARK(PollPass)->ArgName("spacing")->Arg(2)->Arg(12)->UseRealTime()->MinTime(3)->Repetitions(1);

} // namespace
} // namespace pelmo::test
