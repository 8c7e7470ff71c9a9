/// The interface of a protocol plug-in, in plain C.
///
/// A plug-in is a shared library in the program's "Protocol" folder, named by the "DLLNAME:" key of
/// a device's address list. It exports all nine functions below. It only builds commands and
/// describes their replies: the program sends, checks and decodes. All calls come from one thread.
///
/// Every function returns a negative number when it cannot do what is asked. The four builders
/// share these arguments:
///
///   station        the station ID
///   addressHigh,   the two bytes of the first address
///   addressLow
///   command        receives the frame; it has room for PELMO_MAX_FRAME bytes
///   commandLength  receives the frame's length
///   replyLength    receives the reply's length, at most PELMO_MAX_FRAME; 0 when none will come
///   echoLength     receives how many of the command's first bytes the reply repeats; a frame that
///                  begins otherwise is not taken for the reply
///   dataOffset     receives where in the reply the data begins
///   valueCode      receives, for text frames, how one register or one group of bits is written:
///                  its number of characters (1 to 15), plus PELMO_DECIMAL unless in hexadecimal
///
/// The outputs are zero on entry. A write's reply has no data, so a write may leave `valueCode` and
/// `dataOffset` alone. In a binary frame a register is two bytes, the high one first.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { PELMO_MAX_FRAME = 256, PELMO_DECIMAL = 0x80 };

/// The access code of a group whose device takes the write of a single register.
enum { PELMO_ACCESS_SINGLE_WRITE = 2 };

enum { PELMO_CHECK_SUM8 = 0, PELMO_CHECK_CRC16 = 1 };

/// Builds the read of `count` coils.
int ReadBit(int station, int addressHigh, int addressLow, int count, uint8_t* command,
            int* valueCode, int* commandLength, int* echoLength, int* dataOffset,
            uint16_t* replyLength);

/// Builds the read of `count` 16-bit registers.
int ReadRegister(int station, int addressHigh, int addressLow, int count, uint8_t* command,
                 int* valueCode, int* commandLength, int* echoLength, int* dataOffset,
                 uint16_t* replyLength);

/// Builds the write of one coil; `value` is 0 or 1.
int WriteSigleBit(int station, int addressHigh, int addressLow, int value, uint8_t* command,
                  int* valueCode, int* commandLength, int* echoLength, uint16_t* replyLength);

/// Builds the write of one or two registers. `values` has two bytes for each, the high one first.
/// `accessCode` is that of the address's group.
int WriteRegister(int station, int addressHigh, int addressLow, const uint8_t* values, int count,
                  uint8_t* command, int* valueCode, int* commandLength, int* echoLength,
                  int* dataOffset, uint16_t* replyLength, int accessCode);

/// Returns 1 for binary frames, which end in their PelmoCrc16, low byte first. Returns 0 for text
/// frames, which end in two hexadecimal digits and one closing byte; the digits are the sum of all
/// bytes before them, modulo 256. `reserved` is left alone.
int GetHexCommIns(uint16_t* reserved);

/// Says where the reply to ReadBit holds its coil number `index`, counted from 0: as bit `bit` of
/// the byte, or of the text value, that lies `offset` bytes after `dataOffset`.
int GetReadCoilPos(int index, int* offset, int* bit);

// The last three describe the protocol. They must exist, though the simulator does not call them.

/// Returns the number of a register's lowest bit.
int GetBitStart(void);

/// Returns PELMO_CHECK_CRC16 or PELMO_CHECK_SUM8.
int GetCheckType(void);

/// Gives the bytes that open and close every frame; -1 where there is none.
int GetHeadAndTail(int* head, int* tail);

/// The check of binary frames: start value 0xFFFF, reflected polynomial 0xA001.
static inline uint16_t PelmoCrc16(const uint8_t* bytes, size_t length)
{
    unsigned crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return (uint16_t)crc;
}

#ifdef __cplusplus
}
#endif
