#pragma once

#include "core/link/plugin_link.h"
#include "support/core/samples.h"

#include <map>

namespace pelmo::test {

/// A line on which time passes only while the link waits, so every timing is exact and instant.
class ScriptedLine
{
public:
    using Clock = SerialPort::Clock;
    static constexpr std::chrono::milliseconds kOvertime{300};

    /// Makes bytes arrive that long from now.
    void Send(const Bytes& bytes, Clock::duration delay = {})
    {
        m_input.emplace(now + delay, bytes);
    }

    /// A link over this line, which must outlive it.
    PluginLink Connect(const ProtocolPluginApi& plugin, std::uint32_t baud = 19200)
    {
        CSerialLink link(std::make_unique<Port>(*this), kOvertime, stop.get_token());
        link.InitComm({.baud = baud});
        return {plugin, std::move(link)};
    }

    std::function<void(const Bytes& command)> device = [](const Bytes&) {};
    std::vector<Bytes> commands;
    Clock::time_point now;
    std::stop_source stop;

private:
    struct Port : SerialPort
    {
        explicit Port(ScriptedLine& scripted) : line(scripted) {}

        bool Open(const SerialParameters&) override { return true; }
        bool IsOpen() const override { return true; }
        Clock::time_point Now() const override { return line.now; }

        void Write(ByteView bytes) override { line.device(line.commands.emplace_back(bytes)); }

        Bytes Read(Clock::time_point deadline) override
        {
            if (!line.m_input.empty())
                deadline = std::min(deadline, line.m_input.begin()->first);
            line.now = std::max(line.now, deadline);
            Bytes bytes;
            while (!line.m_input.empty() && line.m_input.begin()->first <= line.now)
                bytes += line.m_input.extract(line.m_input.begin()).mapped();
            return bytes;
        }

        ScriptedLine& line;
    };

    std::multimap<Clock::time_point, Bytes> m_input;
};

/// The entry points of a plug-in's file, which stays loaded.
ProtocolPluginApi LoadPlugin(const char* path);

/// The bytes of a Hex text, and their CRC.
Bytes WithCrc(std::string_view hex);

} // namespace pelmo::test
