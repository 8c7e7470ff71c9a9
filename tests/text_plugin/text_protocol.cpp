// A made-up protocol of text frames, to try the path that Modbus RTU does not take.
//
//   command  ':' station(2) letter address(4) fields sum(2) CR
//   reply    ':' station(2) letter data sum(2) CR
//
// 'b' and 'r' read, with a count(4); the data is a character for each bit, or five decimal digits
// for each register. 'B' and 'R' write, with the values; their replies have no data.

#include "pelmo_protocol.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

constexpr int kHeaderLength = 4;
constexpr int kTailLength = 3;
constexpr int kRegisterDigits = 5;

std::string Hex(int byte)
{
    return {"0123456789ABCDEF"[byte >> 4 & 15], "0123456789ABCDEF"[byte & 15]};
}

struct Outputs
{
    uint8_t* command;
    int* commandLength;
    int* echoLength;
    uint16_t* replyLength;

    int Build(int station, char letter, const std::string& fields, int dataLength) const
    {
        std::string frame = ':' + Hex(station) + letter + fields;
        frame += Hex(std::accumulate(frame.begin(), frame.end(), 0)) + '\r';
        std::ranges::copy(frame, command);
        *commandLength = static_cast<int>(frame.size());
        *echoLength = kHeaderLength;
        *replyLength = static_cast<uint16_t>(kHeaderLength + dataLength + kTailLength);
        return 0;
    }
};

} // namespace

int ReadBit(int station, int high, int low, int count, uint8_t* command, int* valueCode,
            int* length, int* echo, int* dataOffset, uint16_t* reply)
{
    *valueCode = 1;
    *dataOffset = kHeaderLength;
    return Outputs{command, length, echo, reply}.Build(
        station, 'b', Hex(high) + Hex(low) + Hex(count >> 8) + Hex(count), count);
}

int ReadRegister(int station, int high, int low, int count, uint8_t* command, int* valueCode,
                 int* length, int* echo, int* dataOffset, uint16_t* reply)
{
    *valueCode = PELMO_DECIMAL + kRegisterDigits;
    *dataOffset = kHeaderLength;
    return Outputs{command, length, echo, reply}.Build(
        station, 'r', Hex(high) + Hex(low) + Hex(count >> 8) + Hex(count), count * kRegisterDigits);
}

int WriteSigleBit(int station, int high, int low, int value, uint8_t* command, int*, int* length,
                  int* echo, uint16_t* reply)
{
    return Outputs{command, length, echo, reply}.Build(station, 'B',
                                                       Hex(high) + Hex(low) + Hex(value), 0);
}

int WriteRegister(int station, int high, int low, const uint8_t* values, int count,
                  uint8_t* command, int*, int* length, int* echo, int*, uint16_t* reply, int)
{
    std::string fields = Hex(high) + Hex(low);
    for (int i = 0; i < 2 * count; ++i)
        fields += Hex(values[i]);
    return Outputs{command, length, echo, reply}.Build(station, 'R', fields, 0);
}

int GetHexCommIns(uint16_t*)
{
    return 0;
}

int GetReadCoilPos(int index, int* offset, int*)
{
    *offset = index;
    return 0;
}

int GetBitStart()
{
    return 0;
}

int GetCheckType()
{
    return PELMO_CHECK_SUM8;
}

int GetHeadAndTail(int* head, int* tail)
{
    *head = ':';
    *tail = '\r';
    return 0;
}
