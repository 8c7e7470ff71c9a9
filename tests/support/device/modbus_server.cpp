/*
 * Plays Modbus RTU stations behind a pseudo-terminal, with faults and line speed under the test's
 * control. The thread started by PlugIn gathers bytes in Run, cuts them into requests and hands
 * each to Answer, which gets the reply from Serve and writes it after the time the exchange would
 * take. The mutex guards the stations, faults, writes and byte time that tests share with this
 * thread. The line itself is not under it, so Unplug must end the thread before dropping the line.
 */
#include "support/device/modbus_server.h"

#include <utility>

namespace pelmo::test {
namespace {

using namespace std::chrono_literals;

// Station, function, two 16-bit fields and the CRC: 1 + 1 + 2 + 2 + 2 bytes.
constexpr std::size_t kPlainRequestLength = 8;
constexpr std::size_t kByteCountOffset = 6;
constexpr auto kPauseBetweenPieces = 5ms;
constexpr char kNoise[] = "\x55\xAA\xFF";

// The cast keeps bytes from 80 up positive where char is signed. An offset past the end throws.
int ByteAt(std::string_view frame, std::size_t offset)
{
    return static_cast<std::uint8_t>(frame.at(offset));
}

std::uint16_t WordAt(std::string_view frame, std::size_t offset)
{
    return static_cast<std::uint16_t>(ByteAt(frame, offset) << 8 | ByteAt(frame, offset + 1));
}

/// The length of the request that the input begins with, as far as can be told yet.
std::size_t RequestLength(std::string_view input)
{
    // Until the seventh byte is in, the answer is 8, which keeps Run waiting. Then a write of two
    // registers, with a byte count of 4, comes to 8 + 1 + 4 = 13.
    const bool counted =
        input.size() > kByteCountOffset && ByteAt(input, 1) == MODBUS_FC_WRITE_MULTIPLE_REGISTERS;
    return kPlainRequestLength + (counted ? 1 + ByteAt(input, kByteCountOffset) : 0);
}

// Function codes that do not write give nullopt, so reads are not recorded.
std::optional<DeviceRequest> AsWrite(std::string_view request)
{
    const int stationId = ByteAt(request, 0);
    const int address = WordAt(request, 2);
    std::vector<std::uint16_t> words;
    switch (ByteAt(request, 1)) {
    case MODBUS_FC_WRITE_SINGLE_COIL:
        return CoilWrite(address, WordAt(request, 4) != 0, stationId);
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
        return RegisterWrite(address, {WordAt(request, 4)}, stationId);
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
        for (int i = 0; i < ByteAt(request, kByteCountOffset) / 2; ++i)
            words.push_back(WordAt(request, kByteCountOffset + 1 + 2 * i));
        return RegisterWrite(address, words, stationId);
    default:
        return std::nullopt;
    }
}

} // namespace

ModbusServer::ModbusServer(std::filesystem::path link, const std::vector<int>& stationIds)
    : m_link(std::move(link))
{
    // Builds the station inside the map, since its descriptors can be neither copied nor moved. A
    // repeated id is ignored.
    for (const int stationId : stationIds)
        m_stations.try_emplace(stationId, stationId);
    PlugIn();
}

void ModbusServer::SetCoil(int address, bool on, int stationId)
{
    const std::lock_guard lock(m_mutex);
    // An unknown station throws here instead of being created.
    m_stations.at(stationId).Coils()[address] = on;
}

void ModbusServer::SetRegister(int address, std::uint16_t value, int stationId)
{
    const std::lock_guard lock(m_mutex);
    m_stations.at(stationId).Registers()[address] = value;
}

bool ModbusServer::GetCoil(int address, int stationId)
{
    const std::lock_guard lock(m_mutex);
    return m_stations.at(stationId).Coils()[address] != 0;
}

std::uint16_t ModbusServer::GetRegister(int address, int stationId)
{
    const std::lock_guard lock(m_mutex);
    return m_stations.at(stationId).Registers()[address];
}

std::vector<DeviceRequest> ModbusServer::TakeWrites()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_writes, {});
}

void ModbusServer::SetFault(LineFault fault, int stationId)
{
    const std::lock_guard lock(m_mutex);
    m_faults[stationId] = fault;
}

void ModbusServer::SetBaudRate(int baud)
{
    const std::lock_guard lock(m_mutex);
    // Ten bits to the byte: at 9600 baud a byte takes about 1.04 ms. Until this is called the byte
    // time is zero and replies go out without delay.
    m_byteTime = std::chrono::nanoseconds(10s) / baud;
}

void ModbusServer::Unplug()
{
    // Assigning an empty jthread requests a stop and joins. Run still uses m_line until then, so
    // the reset has to come second.
    m_thread = {};
    m_line.reset();
}

void ModbusServer::PlugIn()
{
    // A second call must not replace a line that the running thread is using.
    if (m_line)
        return;
    m_line.emplace(m_link);
    m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void ModbusServer::Run(const std::stop_token& stop)
{
    std::string input;
    while (!stop.stop_requested()) {
        // The timeout also bounds how long an idle thread takes to notice a stop request.
        const std::string more = m_line->Read(20ms);
        input = more.empty() ? "" : input + more; // a silence ends a broken frame
        // One read may bring several requests, or the end of one and the start of the next.
        while (input.size() >= RequestLength(input) && !stop.stop_requested()) {
            const std::size_t length = RequestLength(input);
            Answer(input.substr(0, length));
            input.erase(0, length);
        }
    }
}

void ModbusServer::Answer(const std::string& request)
{
    // Taken before serving, so the time spent on the work counts towards the exchange instead of
    // adding to it.
    const Clock::time_point start = Clock::now();
    std::unique_lock lock(m_mutex);
    // A station without a fault gets a new entry, which starts as None.
    const LineFault fault = m_faults[ByteAt(request, 0)];
    const std::string reply = Serve(request, fault);
    // The request, the 3.5 characters of silence that end it, and the reply.
    const auto wireTime = m_byteTime * (2 * (std::ssize(request) + std::ssize(reply)) + 7) / 2;
    // Tests can use the registers while the reply is still on its way.
    lock.unlock();

    std::this_thread::sleep_until(start + (fault == LineFault::Late ? kLateReplyDelay : wireTime));
    // A reply of 7 bytes goes out as 3, 3 and 1. For an empty reply the length is 0, but the loop
    // below does not start.
    const std::size_t pieceLength = fault == LineFault::InPieces ? 3 : reply.size();
    for (std::size_t sent = 0; sent < reply.size(); sent += pieceLength) {
        if (sent > 0)
            std::this_thread::sleep_for(kPauseBetweenPieces);
        m_line->Write(reply.substr(sent, pieceLength));
    }
}

std::string ModbusServer::Serve(const std::string& request, LineFault fault)
{
    if (fault == LineFault::Silence)
        return {};
    std::optional<std::string> reply;
    // Every station sees the request and those not addressed return nullopt, so a broadcast
    // reaches all of them.
    for (auto& [stationId, station] : m_stations) {
        if (auto served = station.Serve(request, fault == LineFault::Exception))
            reply = std::move(served);
    }
    // A broadcast is recorded once, however many stations carried it out. This comes before the
    // reply is spoiled, so a write with a bad check still counts as done.
    if (const auto write = AsWrite(request); write && reply && fault != LineFault::Exception)
        m_writes.push_back(*write);

    if (!reply || reply->empty())
        return {};
    if (fault == LineFault::BadCheck)
        reply->end()[-3] ^= '\xFF';
    return fault == LineFault::StrayBytes ? kNoise + *reply + kNoise : *reply;
}

} // namespace pelmo::test
