/*
 * Tests the timing and the recovery of the serial link on a line whose clock moves only while the
 * link waits. Each test scripts a device that answers late, wrongly, in pieces or not at all, and
 * then looks at the status, the values, the number of commands or the time taken. A Modbus read
 * reply names its station and function but not the address it answers. Several tests therefore use
 * registers that hold their own address, which reveals a reply taken for the wrong command.
 */
#include "core/link/scripted_line.h"

#include <gmock/gmock.h>

#include <random>

namespace pelmo::test {
namespace {

using namespace std::chrono_literals;
using enum ExchangeStatus;
using testing::ElementsAre;
using testing::FieldsAre;
using Duration = ScriptedLine::Clock::duration;

class SerialLinkTest : public testing::Test
{
protected:
    /// The reply of a device whose every register holds its own address.
    static Bytes ReplyTo(const Bytes& command)
    {
        // The mask keeps a byte of 0x80 or more from turning negative where char is signed.
        const auto hex = [&](int i) { return ZeroPadded(HexText(command[i] & 0xFF), 2); };
        // Bytes 2 and 3 of the command are the address and become the value. The byte count is
        // fixed at 02, so this answers reads of a single register only.
        return WithCrc(hex(0) + "03 02" + hex(2) + hex(3));
    }

    // Measures the scripted clock, so the result does not depend on the speed of the machine.
    Duration TimeOf(const std::function<void()>& action)
    {
        const auto start = line.now;
        action();
        return line.now - start;
    }

    ScriptedLine line;
    ProtocolPluginApi plugin = LoadPlugin(MODBUS_PLUGIN);
    // The link's port refers to the line, so the line must be declared first in order to be
    // destroyed last.
    PluginLink link = line.Connect(plugin);
};

TEST_F(SerialLinkTest, TakesOnlyTheRightFrameForTheReply)
{
    const Bytes right = WithCrc("01 03 02 1234");
    // A frame that follows noise or another station's frame is decoded but reported as BadCheck,
    // and so is one with a bad CRC. An exception reply counts as no answer, as does a frame
    // lacking its last byte.
    const struct
    {
        const char* name;
        std::vector<Bytes> pieces;
        Reading expected;
    } cases[] = {
        {"in pieces", {right.substr(0, 1), right.substr(1, 5), right.substr(6)}, {Ok, {0x1234}}},
        {"noise after", {right + Hex("00 FF")}, {Ok, {0x1234}}},
        {"noise before", {Hex("00 01 03"), right}, {BadCheck, {0x1234}}},
        {"another station's before", {WithCrc("02 03 02 6666"), right}, {BadCheck, {0x1234}}},
        {"bad CRC", {Hex("01 03 02 1234 0000")}, {BadCheck, {0x1234}}},
        {"another station's", {WithCrc("02 03 02 6666")}, {BadCheck}},
        {"another function's", {WithCrc("01 01 02 6666")}, {BadCheck}},
        {"exception", {WithCrc("01 83 02")}, {Timeout}},
        {"cut short", {right.substr(0, 6)}, {Timeout}},
    };
    for (const auto& [name, pieces, expected] : cases) {
        ScriptedLine fresh;
        // These bytes are waiting before the command goes out; if the link kept them, every case
        // would see 0x6666 or a failed check.
        fresh.Send(WithCrc("01 03 02 6666")); // stale
        fresh.device = [&fresh, &script = pieces](const Bytes&) {
            Duration delay{};
            // The pieces arrive after 50, 100 and 150 ms, so the link has to go on collecting
            // across pauses.
            for (const Bytes& piece : script)
                fresh.Send(piece, delay += 50ms);
        };
        EXPECT_THAT(fresh.Connect(plugin).ReadValue({}),
                    FieldsAre(expected.status, expected.values))
            << name;
    }
}

TEST_F(SerialLinkTest, AWriteNeedsItsOwnEchoAndIsNeverRepeated)
{
    // The right echo repeats the whole command, 01 06 0005 0007. The others are silence, an
    // exception, a wrong value, a wrong register and a wrong CRC.
    const std::pair<Bytes, ExchangeStatus> cases[] = {
        {"", Timeout},
        {WithCrc("01 86 02"), Timeout},
        {WithCrc("01 06 0005 0008"), BadCheck},
        {WithCrc("01 06 0006 0007"), BadCheck},
        {Hex("01 06 0005 0007 0000"), BadCheck},
        {WithCrc("01 06 0005 0007"), Ok},
    };
    for (const auto& echo : cases) {
        line.device = [&](const Bytes&) { line.Send(echo.first, 10ms); };
        EXPECT_EQ(link.WriteValue({1, 5, AccessCode::SingleWrite}, 7), echo.second);
    }
    // One command for each write proves that a failed write was not sent again.
    EXPECT_EQ(line.commands.size(), std::size(cases));
}

TEST_F(SerialLinkTest, NeverTakesALateReplyForAnotherAddress)
{
    // The fixed seed gives the same numbers of slow replies on every run.
    std::mt19937 random(1);
    for (const bool oneAtATime : {true, false}) {
        for (auto slow = 250ms; slow <= 2s; slow += 10ms) {
            SCOPED_TRACE(std::to_string(slow.count()) + (oneAtATime ? " ms in turn" : " ms"));
            int slowRepliesLeft = 1 + static_cast<int>(random() % 12);
            auto due = line.now;
            line.device = [&](const Bytes& command) {
                const Duration delay = slowRepliesLeft-- > 0 ? slow : 10ms;
                // A device that works in turn starts a command only when the one before is
                // answered: with 400 ms each, commands at 0 and 300 ms are answered at 400 and 800
                // ms. Otherwise the second answer comes at 700 ms. In both modes due never goes
                // back, so replies keep their order.
                due =
                    oneAtATime ? std::max(due, line.now) + delay : std::max(due, line.now + delay);
                line.Send(ReplyTo(command), due - line.now);
            };
            int address = 0;
            for (int inARow = 0; inARow < 15; ++address) {
                const Reading reading = link.ReadValue({.address = address});
                // A failed reading may be empty, which Each accepts, but any value present must
                // belong to the address just asked for.
                ASSERT_THAT(reading.values, testing::Each(address));
                ASSERT_LT(address, 200) << "no recovery";
                // Fifteen good readings in a row count as recovered; a single failure starts the
                // count again.
                inARow = reading.IsOk() ? inARow + 1 : 0;
            }
        }
    }
}

TEST_F(SerialLinkTest, ADeadStationOrARefusalCostsOthersNothing)
{
    line.device = [&](const Bytes& command) {
        // Only station 1 answers, and it refuses address 9 with an exception. Neither that refusal
        // nor the silence of station 2 may disturb the next read from station 1.
        if (command[0] == 1)
            line.Send(command[3] == 9 ? WithCrc("01 83 02") : ReplyTo(command), 10ms);
    };
    EXPECT_EQ(link.ReadValue({1, 9}).status, Timeout);
    EXPECT_THAT(link.ReadValue({1, 5}), FieldsAre(Ok, ElementsAre(5)));
    EXPECT_EQ(link.ReadValue({2, 5}).status, Timeout);
    EXPECT_EQ(link.ReadValue({2, 5}).status, Timeout);
    EXPECT_THAT(link.ReadValue({1, 6}), FieldsAre(Ok, ElementsAre(6)));
    EXPECT_EQ(line.commands.size(), 5U);
}

TEST_F(SerialLinkTest, KeepsTheGapAndAllowsForTheWire)
{
    PluginLink slowLink = line.Connect(plugin, 4800);
    const Duration byteTime = Duration(10s) / 4800;
    // A byte takes ten bits on the wire, about 2.08 ms at 4800 baud. The command has 8 bytes and
    // the reply for 125 registers has 255, so the link must wait 300 + 263 * 2.08, or about 848
    // ms.
    const Duration onTime = ScriptedLine::kOvertime + (8 + 255) * byteTime;
    Duration delay = onTime - 1ms;
    line.device = [&](const Bytes&) { line.Send(WithCrc("01 03 FA" + Bytes(500, '0')), delay); };
    const auto read = [&] { return slowLink.Read(ReadKind::Registers, 1, 0, 125).status; };

    const Duration taken = TimeOf([&] { EXPECT_EQ(read(), Ok); });
    // All reply bytes arrive at once after the delay, so what is left of the time is the gap of
    // 3.5 bytes, about 7.3 ms.
    EXPECT_NEAR((taken - delay) / 1us, byteTime * 3.5 / 1us, 1);
    delay = onTime + 1ms;
    EXPECT_EQ(read(), Timeout);
}

TEST_F(SerialLinkTest, ABroadcastAwaitsNoReplyButPauses)
{
    const Duration taken = TimeOf([&] { EXPECT_EQ(link.WriteCoil(0, 1, true), Ok); });
    EXPECT_GE(taken, 100ms);
    EXPECT_LT(taken, ScriptedLine::kOvertime);
    // No station answers to address 0, so a broadcast read cannot succeed.
    EXPECT_EQ(link.ReadValue({.stationId = 0}).status, Timeout);
}

TEST_F(SerialLinkTest, AfterAStopNothingWaitsForMoreThanOneReply)
{
    // The device is still silent here, so the link comes to the stop with a reply outstanding.
    link.ReadValue({});
    line.device = [&](const Bytes& command) {
        line.Send(command[1] == 3 ? ReplyTo(command) : command, 200ms);
    };
    line.stop.request_stop();

    EXPECT_LT(TimeOf([&] { EXPECT_EQ(link.ReadValue({}).status, Timeout); }), 300ms);
    // A write still goes through after the stop, since its echo arrives in time.
    EXPECT_EQ(link.WriteCoil(1, 1, false), Ok);
}

TEST_F(SerialLinkTest, ALineThatNeverRestsFailsInBoundedTime)
{
    // One byte each millisecond for five seconds leaves no silence in which a frame could end.
    for (auto delay = 0ms; delay < 5s; delay += 1ms)
        line.Send("\xFF", delay);

    EXPECT_LT(TimeOf([&] { EXPECT_EQ(link.WriteCoil(1, 1, false), BadCheck); }), 1s);
    EXPECT_EQ(line.commands.size(), 1U);
}

} // namespace
} // namespace pelmo::test
