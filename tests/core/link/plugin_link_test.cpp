/*
 * Drives PluginLink over a ScriptedLine with the Modbus and text plug-ins loaded from their files.
 * Each command the link writes lands in line.commands, and the line's device function decides what
 * comes back. Some tests compare the frames sent, others the status and values decoded from a
 * scripted reply. Waiting costs no real time, so a test may leave commands unanswered.
 */
#include "core/link/scripted_line.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

using enum ExchangeStatus;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(Frame, ParsesTextValuesWithinTheTextAndTheCode)
{
    // The code 4 takes four hex characters, so the final 9 is ignored, and a character that is no
    // hex digit adds nothing. The code 0x84 reads its four characters, " -12", as a signed decimal
    // number.
    EXPECT_EQ(ParseReplyValue("1aF09", 4), 0x1AF0U);
    EXPECT_EQ(ParseReplyValue("1 x2", 4), 0x12U);
    EXPECT_EQ(ParseReplyValue("12", 8), 0x12U);
    EXPECT_EQ(ParseReplyValue("12", 0), 0U);
    EXPECT_EQ(ParseReplyValue(" -129", 0x84), static_cast<std::uint32_t>(-12));
}

TEST(PluginLink, BuildsModbusFrames)
{
    ScriptedLine line;
    PluginLink link = line.Connect(LoadPlugin(MODBUS_PLUGIN));
    link.Read(ReadKind::Registers, 17, 0x6B, 3);
    link.Read(ReadKind::Bits, 2, 0x1234, 37);
    link.WriteCoil(3, 0xAC, true);
    link.WriteValue({4, 1, AccessCode::SingleWrite}, 0xFFFF1234);
    link.WriteValue({5, 1, AccessCode::InRegister}, 0x1234);
    link.WriteValue({6, 1, AccessCode::SingleWrite, true, false}, 0x12345678);
    link.WriteValue({7, 1, AccessCode::Plain, true, true}, 0x12345678);

    // The first frame spells out its CRC and so does not lean on WithCrc. A narrow SingleWrite
    // keeps the low 16 bits of 0xFFFF1234 and uses function 06, whereas a wide one needs function
    // 10 for its two registers. Wide values go low word first, 5678 1234, unless the last flag is
    // set.
    EXPECT_THAT(line.commands, ElementsAre(Hex("11 03 006B 0003 7687"), WithCrc("02 01 1234 0025"),
                                           WithCrc("03 05 00AC FF00"), WithCrc("04 06 0001 1234"),
                                           WithCrc("05 10 0001 0001 02 1234"),
                                           WithCrc("06 10 0001 0002 04 5678 1234"),
                                           WithCrc("07 10 0001 0002 04 1234 5678")));
}

TEST(PluginLink, SendsNothingThatAFrameCannotCarry)
{
    ScriptedLine line;
    PluginLink link = line.Connect(LoadPlugin(MODBUS_PLUGIN));
    // Station 256 exceeds a byte, and a wide value at 0xFFFF would need a register 0x10000. A
    // reply with 126 registers takes 3 + 252 + 2 = 257 bytes, one more than the link accepts.
    EXPECT_EQ(link.WriteCoil(256, 0, true), NotBuilt);
    EXPECT_EQ(link.WriteCoil(1, -1, true), NotBuilt);
    EXPECT_EQ(link.WriteValue({.address = 0x10000}, 1), NotBuilt);
    EXPECT_EQ(link.WriteValue({.address = 0xFFFF, .wide = true}, 1), NotBuilt);
    EXPECT_EQ(link.Read(ReadKind::Registers, 1, 0, 126).status, NotBuilt);
    EXPECT_EQ(link.Read(ReadKind::Bits, 1, 0, 0).status, NotBuilt);
    EXPECT_THAT(line.commands, IsEmpty());
}

TEST(PluginLink, ExchangesTextFrames)
{
    ScriptedLine line;
    PluginLink link = line.Connect(LoadPlugin(TEXT_PLUGIN));
    Bytes reply;
    // The lambda holds the reply by reference, so each assignment below changes what the device
    // answers next.
    line.device = [&](const Bytes&) { line.Send(reply); };

    // Registers travel as five decimal digits, low word first, so 00001 and 00002 make 0x20001.
    // The two digits before the carriage return are the sum of all characters before them, modulo
    // 256: here 0x2F0, hence F0.
    reply = ":01r0000100002F0\r";
    EXPECT_THAT(link.ReadValue({.address = 0x1A, .wide = true}),
                FieldsAre(Ok, ElementsAre(0x20001)));
    EXPECT_EQ(line.commands.back(), ":01r001A0002A1\r");
    reply = ":01b1018f\r";
    EXPECT_THAT(link.Read(ReadKind::Bits, 1, 0, 3), FieldsAre(Ok, ElementsAre(1, 0, 1)));
    reply = ":01r6553500\r";
    // The sum would be 15, not 00. The value is still handed over, so callers must look at the
    // status before using it.
    EXPECT_THAT(link.ReadValue({}), FieldsAre(BadCheck, ElementsAre(65535)));
    reply = ":01RED\r";
    EXPECT_EQ(link.WriteValue({}, 7), Ok);

    // A reply carries seven characters besides the bits, so 249 bits fill 256 characters and 250
    // no longer fit.
    EXPECT_EQ(link.GetReplyLength(ReadKind::Bits, 249), 256);
    EXPECT_EQ(link.Read(ReadKind::Bits, 1, 0, 250).status, NotBuilt);
}

TEST(PluginLink, NeverDecodesPastTheReply)
{
    ProtocolPluginApi plugin = LoadPlugin(MODBUS_PLUGIN);
    // The reply has six bytes and a right CRC, yet an entry point that gives a wrong place for the
    // coils must lead to BadCheck without values, not to a read outside the reply.
    plugin.GetReadCoilPos = [](int, int* offset, int*) { return *offset = 3; };
    ScriptedLine line;
    line.device = [&](const Bytes&) { line.Send(WithCrc("01 01 01 FF")); };

    EXPECT_THAT(line.Connect(plugin).Read(ReadKind::Bits, 1, 0, 1), FieldsAre(BadCheck, IsEmpty()));
}

TEST(ProtocolPluginApi, NeedsEveryEntryPoint)
{
    for (const std::string_view missing :
         {"ReadBit", "ReadRegister", "WriteSigleBit", "WriteRegister", "GetHexCommIns",
          "GetReadCoilPos", "GetBitStart", "GetCheckType", "GetHeadAndTail"}) {
        EXPECT_FALSE(ProtocolPluginApi::Resolve([&](const char* name) {
            // The plus turns the lambda into a plain function pointer; without it the two branches
            // of the conditional would have no common type.
            return name == missing ? nullptr : +[] {};
        })) << missing;
    }
}

} // namespace
} // namespace pelmo::test
