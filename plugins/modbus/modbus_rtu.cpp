// Modbus RTU, as the master speaks it to a device.

#include "pelmo_protocol.h"

namespace {

// Any negative number tells the program that no command was built.
constexpr int kRefused = -1;
// Devices carry out a write to station 0 but do not answer it.
constexpr int kBroadcast = 0;

constexpr int kReadCoils = 0x01;
constexpr int kReadHoldingRegisters = 0x03;
constexpr int kWriteSingleCoil = 0x05;
constexpr int kWriteSingleRegister = 0x06;
constexpr int kWriteMultipleRegisters = 0x10;

// Both limits give 250 data bytes: 2000 / 8 and 125 * 2. The count of data bytes thus fits in one
// byte, and the reply of 3 + 250 + 2 = 255 bytes fits in PELMO_MAX_FRAME.
constexpr int kMaxCoils = 2000;
constexpr int kMaxRegisters = 125;

constexpr int kCrcLength = 2;
// The echo of a read ends here because the reply goes on with its count of data bytes, where the
// command has the address.
constexpr int kReadEchoLength = 2;   // station, function
constexpr int kReadHeaderLength = 3; // these, and the count of data bytes
constexpr int kWriteEchoLength = 6;  // station, function, address, and the value or the count

bool IsByte(int value)
{
    return value >= 0 && value <= 0xFF;
}

/// The station and first address that a command is meant for.
struct Target
{
    int station;
    int addressHigh;
    int addressLow;

    /// Whether that many addresses, and no more than `most`, exist from the first one on.
    bool Holds(int count, int most) const
    {
        // The byte checks come first, so the address cannot exceed 0xFFFF and AddByte later cuts
        // nothing off the target. At address 0xFFFF a count of 1 gives 0x10000 and passes; a count
        // of 2 is refused.
        return IsByte(station) && IsByte(addressHigh) && IsByte(addressLow) && count >= 1 &&
               count <= most && addressHigh * 256 + addressLow + count <= 0x10000;
    }
};

// Writes a frame straight into the caller's buffer, which it does not own. The longest one built
// here is the write of two registers: 4 + 2 + 1 + 4 + 2 = 13 bytes.
class Frame
{
public:
    Frame(uint8_t* bytes, const Target& target, int function) : m_bytes(bytes)
    {
        AddByte(target.station);
        AddByte(function);
        AddByte(target.addressHigh);
        AddByte(target.addressLow);
    }

    // The cast keeps the low eight bits, which AddWord and Finish rely on when they pass a whole
    // word for its low byte.
    void AddByte(int value) { m_bytes[m_length++] = static_cast<uint8_t>(value); }

    // Words go high byte first: 300 is sent as 0x01, 0x2C.
    void AddWord(int value)
    {
        AddByte(value >> 8);
        AddByte(value);
    }

    /// Adds the CRC and returns the frame's length.
    int Finish()
    {
        // The CRC must be taken before its own bytes are added, since they lengthen the frame. It
        // goes low byte first, unlike the other words. Finish is therefore called once, after the
        // last data byte.
        const int crc = PelmoCrc16(m_bytes, m_length);
        AddByte(crc);
        AddByte(crc >> 8);
        return m_length;
    }

private:
    uint8_t* m_bytes;
    int m_length = 0;
};

// Refuses before it touches the buffer or any output. The reply's length follows from the count:
// 10 coils fill 2 bytes, so 3 + 2 + 2 = 7, while 10 registers give 3 + 20 + 2 = 25.
int BuildRead(const Target& target, int function, int count, uint8_t* command, int* commandLength,
              int* echoLength, int* dataOffset, uint16_t* replyLength)
{
    const bool coils = function == kReadCoils;
    if (!target.Holds(count, coils ? kMaxCoils : kMaxRegisters))
        return kRefused;
    Frame frame(command, target, function);
    frame.AddWord(count);
    *commandLength = frame.Finish();
    *echoLength = kReadEchoLength;
    *dataOffset = kReadHeaderLength;
    // Even a read from station 0 awaits its reply, so that it shows as the timeout that it is.
    const int dataLength = coils ? (count + 7) / 8 : 2 * count;
    *replyLength = static_cast<uint16_t>(kReadHeaderLength + dataLength + kCrcLength);
    return 0;
}

// For a broadcast the echo and reply lengths keep the zeros they have on entry, which tells the
// program that no reply will come. Otherwise the reply is 8 bytes long, whichever write was sent.
int FinishWrite(Frame& frame, int station, int* commandLength, int* echoLength,
                uint16_t* replyLength)
{
    *commandLength = frame.Finish();
    if (station != kBroadcast) {
        *echoLength = kWriteEchoLength;
        *replyLength = kWriteEchoLength + kCrcLength;
    }
    return 0;
}

} // namespace

int ReadBit(int station, int addressHigh, int addressLow, int count, uint8_t* command,
            int* /*valueCode*/, int* commandLength, int* echoLength, int* dataOffset,
            uint16_t* replyLength)
{
    return BuildRead({station, addressHigh, addressLow}, kReadCoils, count, command, commandLength,
                     echoLength, dataOffset, replyLength);
}

int ReadRegister(int station, int addressHigh, int addressLow, int count, uint8_t* command,
                 int* /*valueCode*/, int* commandLength, int* echoLength, int* dataOffset,
                 uint16_t* replyLength)
{
    return BuildRead({station, addressHigh, addressLow}, kReadHoldingRegisters, count, command,
                     commandLength, echoLength, dataOffset, replyLength);
}

int WriteSigleBit(int station, int addressHigh, int addressLow, int value, uint8_t* command,
                  int* /*valueCode*/, int* commandLength, int* echoLength, uint16_t* replyLength)
{
    const Target target{station, addressHigh, addressLow};
    if (!target.Holds(1, 1))
        return kRefused;
    Frame frame(command, target, kWriteSingleCoil);
    // The protocol knows just these two values for a coil, so anything but 0 is sent as on.
    frame.AddWord(value != 0 ? 0xFF00 : 0);
    return FinishWrite(frame, station, commandLength, echoLength, replyLength);
}

int WriteRegister(int station, int addressHigh, int addressLow, const uint8_t* values, int count,
                  uint8_t* command, int* /*valueCode*/, int* commandLength, int* echoLength,
                  int* /*dataOffset*/, uint16_t* replyLength, int accessCode)
{
    const Target target{station, addressHigh, addressLow};
    if (!target.Holds(count, 2))
        return kRefused;
    // The short form is used just for one register in a group whose access code asks for it. All
    // other writes, even of one register, take the multiple form, which puts the count and the
    // number of data bytes before the values: 2 and 4 for two registers.
    const bool single = count == 1 && accessCode == PELMO_ACCESS_SINGLE_WRITE;
    Frame frame(command, target, single ? kWriteSingleRegister : kWriteMultipleRegisters);
    if (!single) {
        frame.AddWord(count);
        frame.AddByte(2 * count);
    }
    // The values already come high byte first, as the frame needs them, so they are copied in
    // order.
    for (int i = 0; i < 2 * count; ++i)
        frame.AddByte(values[i]);
    return FinishWrite(frame, station, commandLength, echoLength, replyLength);
}

int GetHexCommIns(uint16_t* /*reserved*/)
{
    return 1;
}

// Coils are packed eight to a byte from the lowest bit up, so coil 10 is bit 2 of the second data
// byte, at offset 1. BuildRead rounds the reply's length up to match.
int GetReadCoilPos(int index, int* offset, int* bit)
{
    *offset = index / 8;
    *bit = index % 8;
    return 0;
}

int GetBitStart()
{
    return 0;
}

int GetCheckType()
{
    return PELMO_CHECK_CRC16;
}

// RTU frames are set apart by silence on the line, so they have neither an opening nor a closing
// byte.
int GetHeadAndTail(int* head, int* tail)
{
    *head = *tail = -1;
    return 0;
}
