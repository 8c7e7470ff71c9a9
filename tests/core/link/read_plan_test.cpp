/*
 * Checks how the addresses of a screen are joined into read commands, and how the registers read
 * are split again into one value for each record. BuildReadCommands is given lists of words, coils
 * and bits within registers, and Describe turns its plan into a short text to compare.
 * RunReadCommand then fetches one such command from a FakeDevice whose registers the test sets.
 */
#include "core/link/read_plan.h"
#include "support/core/fake_device.h"
#include "support/core/samples.h"

#include <gmock/gmock.h>

namespace pelmo::test {
namespace {

RamAddressRecord Bit(int address, int bit = 0)
{
    return {address, bit};
}

RamAddressRecord Word(int address, int registerCount = 1, int stationId = 1)
{
    return {address, 0, stationId, registerCount};
}

/// Such as "1:R0+12" for twelve registers from address 0 of station 1.
std::string Describe(const std::vector<ReadCommand>& plan)
{
    std::ostringstream text;
    for (const ReadCommand& command : plan) {
        text << command.stationId << (command.kind == ReadKind::Bits ? ":C" : ":R")
             << command.startAddress << '+' << command.count << ' ';
    }
    // Trimming removes the space after the last command, so an empty plan gives an empty text.
    return std::string(Trimmed(text.str()));
}

TEST(ReadPlan, JoinsReadsAsFarAsTheDeviceAllows)
{
    // A reply holds five bytes besides its registers, so a buffer of 30 has room for 12 registers
    // (29 bytes) but not for 13 (31 bytes). Unwanted registers in between may be read along, as in
    // "1:R0+3". A record is never split: with a buffer of 0, the two registers of the first record
    // still share one read.
    const struct
    {
        int bufferLength;
        ScreenAddresses addresses;
        const char* expected;
    } cases[] = {
        {30, {}, ""},
        {30, {.words = {Word(0), Word(0), Word(11), Word(12)}}, "1:R0+12 1:R12+1"},
        {30, {.words = {Word(0), Word(11), Word(11, 2)}}, "1:R0+1 1:R11+2"},
        {30, {.words = {Word(0), Word(1, 1, 2), Word(2)}}, "1:R0+3 2:R1+1"},
        {30, {.coils = {Bit(1), Bit(63)}, .words = {Word(1)}}, "1:C1+63 1:R1+1"},
        {30, {.bits = {Bit(100, 3), Bit(101, 15)}, .words = {Word(99)}}, "1:R99+3"},
        {30, {.words = {Word(200, 2), Word(202, 2), Word(206, 2)}}, "1:R200+4 1:R206+2"},
        {999, {.words = {Word(0), Word(63), Word(65)}}, "1:R0+64 1:R65+1"},
        // The registers 100 and 101 exist, but coils of those numbers do not.
        {30, {.coils = {Bit(99), Bit(102)}}, "1:C99+1 1:C102+1"},
        {30, {.words = {Word(99), Word(102)}}, "1:R99+4"},
        {0, {.words = {Word(0, 2), Word(1), Word(2)}}, "1:R0+2 1:R2+1"},
    };
    for (const auto& [bufferLength, addresses, expected] : cases) {
        Device device = SampleDevice();
        device.m_commBufferLength = bufferLength;
        EXPECT_EQ(Describe(BuildReadCommands(addresses, device, FakeDevice())), expected);
    }
}

TEST(ReadPlan, NoReplyOutgrowsTheLinksBuffer)
{
    Device device = SampleDevice();
    device.m_commBufferLength = 999;
    ScreenAddresses addresses;
    for (int address = 0; address < 130; ++address)
        addresses.words.push_back(Word(address));

    // The device claims 999 bytes, but the link takes no more than 256. A reply with 125 registers
    // has 255 bytes, so the remaining five registers go into a second command.
    EXPECT_EQ(Describe(BuildReadCommands(addresses, device, FakeDevice())), "1:R0+125 1:R125+5");
}

TEST(ReadPlan, GivesEachRecordItsValue)
{
    FakeDevice device;
    device.SetRegister(100, 0x8001);
    device.SetRegister(101, 0x0002);
    // Both words and bits are served from the same two registers. For a bit, only the position
    // modulo 16 counts: 17 means bit 1 of register 101, which 0x0002 has set.
    const ReadCommand command{ReadKind::Registers,
                              1,
                              100,
                              2,
                              {Word(100, 2), Word(101), Bit(100, 15), Bit(100, 1), Bit(101, 17)}};

    EXPECT_THAT(RunReadCommand(device, command, false).values,
                testing::ElementsAre(0x00028001, 2, 1, 0, 1));
    // The flag puts the first register into the high half, giving 0x80010002 where the read above
    // gave 0x00028001.
    EXPECT_EQ(RunReadCommand(device, command, true).values.front(), 0x80010002);
    device.SetFault(ExchangeStatus::Timeout);
    // A failed read yields no values at all rather than zeros, so the values match the records in
    // number only when the read succeeded.
    EXPECT_THAT(RunReadCommand(device, command, true).values, testing::IsEmpty());
}

} // namespace
} // namespace pelmo::test
