// A Modbus device on COM1, to try Option/Simulate without hardware.

#include "test_device/pump_station.h"

#include <csignal>
#include <iostream>

namespace {

using namespace pelmo::test;

volatile std::sig_atomic_t interrupted = 0;

void Serve(const std::filesystem::path& link)
{
    ModbusServer plc(link);
    PumpStation plant(plc);
    std::cout << "Modbus station 1 answers on " << link.string() << ". Ctrl+C ends it.\n";
    while (!interrupted) {
        plant.Step();
        for (const DeviceRequest& write : plc.TakeWrites())
            std::cout << write << '\n';
        std::cout.flush();
        std::this_thread::sleep_for(PumpStation::kStep);
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 2 || !std::filesystem::is_directory(argv[1]))
            throw std::runtime_error("Usage: pelmo-test-device PROGRAM_FOLDER");
        // Each ends the device as Ctrl+C does, so that its link is left leading nowhere. A write to
        // a pipe that nobody reads any more would otherwise end it at once.
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
            std::signal(signal, [](int) { interrupted = 1; });
        Serve(std::filesystem::path(argv[1]) / "COM1");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
