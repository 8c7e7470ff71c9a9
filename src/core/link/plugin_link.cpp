/*
 * Turns reads and writes of bits and registers into plug-in calls and serial exchanges. A builder
 * of the plug-in fills a Built, ToCommand checks it and makes a LinkCommand, and the serial link
 * sends that. For a read, Decode then picks the values out of the reply by the value code and data
 * offset in the same Built, which therefore has to live until the last value is decoded. The frame
 * format is asked for once, in the constructor, and governs both the check of the reply and its
 * decoding.
 */
#include "core/link/plugin_link.h"

#include <array>

namespace pelmo {
namespace {

// The access code goes to the plug-in as a plain int, so the two numberings must agree.
static_assert(static_cast<int>(AccessCode::SingleWrite) == PELMO_ACCESS_SINGLE_WRITE);

FrameFormat FormatOf(const ProtocolPluginApi& plugin)
{
    std::uint16_t reserved = 0;
    return plugin.GetHexCommIns(&reserved) != 0 ? FrameFormat::Binary : FrameFormat::Text;
}

bool IsWithin(int value, int min, int max)
{
    return value >= min && value <= max;
}

} // namespace

/// The arguments and outputs of one of the plug-in's builders.
struct PluginLink::Built
{
    int stationId = 1;
    int address = 0;
    bool isRead = false;

    // Negative means refused, so a Built that no builder has filled makes no command.
    int result = -1;
    std::array<std::uint8_t, PELMO_MAX_FRAME> frame{};
    int valueCode = 0;
    int frameLength = 0;
    int echoLength = 0;
    int dataOffset = 0;
    std::uint16_t replyLength = 0;

    int AddressHigh() const { return address >> 8; }
    int AddressLow() const { return address & 0xFF; }
};

PluginLink::PluginLink(const ProtocolPluginApi& plugin, CSerialLink serialLink)
    : m_plugin(plugin),
      m_format(FormatOf(plugin)),
      m_serialLink(std::move(serialLink))
{
}

Reading PluginLink::Read(ReadKind kind, int stationId, int address, int count)
{
    const Built built = BuildRead(kind, stationId, address, count);
    const auto command = ToCommand(built);
    if (!command)
        return {ExchangeStatus::NotBuilt};
    const Reply reply = m_serialLink.CommandSend(*command);
    Reading reading{reply.status};
    // No frame means no values; a damaged one is still decoded and keeps its BadCheck status.
    if (reply.frame.empty())
        return reading;
    for (int index = 0; index < count; ++index) {
        const auto value = Decode(built, reply.frame, kind, index);
        // One value outside the reply drops those already decoded, so that the values stay
        // complete or empty.
        if (!value)
            return {ExchangeStatus::BadCheck};
        reading.values.push_back(*value);
    }
    return reading;
}

ExchangeStatus PluginLink::WriteCoil(int stationId, int address, bool on)
{
    Built built{stationId, address};
    built.result = m_plugin.WriteSigleBit(
        stationId, built.AddressHigh(), built.AddressLow(), on ? 1 : 0, built.frame.data(),
        &built.valueCode, &built.frameLength, &built.echoLength, &built.replyLength);
    return SendWrite(built);
}

ExchangeStatus PluginLink::WriteRegisters(int stationId, int address,
                                          std::span<const std::uint16_t> words,
                                          AccessCode accessCode)
{
    std::vector<std::uint8_t> bytes;
    for (const std::uint16_t word : words) {
        // High byte first: 0x1234 goes in as 0x12, 0x34. The count passed below is in registers,
        // not bytes.
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        bytes.push_back(static_cast<std::uint8_t>(word));
    }
    Built built{stationId, address};
    built.result = m_plugin.WriteRegister(
        stationId, built.AddressHigh(), built.AddressLow(), bytes.data(),
        static_cast<int>(words.size()), built.frame.data(), &built.valueCode, &built.frameLength,
        &built.echoLength, &built.dataOffset, &built.replyLength, static_cast<int>(accessCode));
    return SendWrite(built);
}

std::optional<int> PluginLink::GetReplyLength(ReadKind kind, int count) const
{
    // Station 1 and address 0 merely fill the arguments, as the length alone is used.
    const Built built = BuildRead(kind, 1, 0, count);
    return ToCommand(built) ? std::optional<int>(built.replyLength) : std::nullopt;
}

PluginLink::Built PluginLink::BuildRead(ReadKind kind, int stationId, int address, int count) const
{
    const auto build = kind == ReadKind::Bits ? m_plugin.ReadBit : m_plugin.ReadRegister;
    Built built{stationId, address, true};
    built.result = build(stationId, built.AddressHigh(), built.AddressLow(), count,
                         built.frame.data(), &built.valueCode, &built.frameLength,
                         &built.echoLength, &built.dataOffset, &built.replyLength);
    return built;
}

std::optional<LinkCommand> PluginLink::ToCommand(const Built& built) const
{
    // The address is tested here, after the build, so one above 0xFFFF is turned down whatever the
    // builder made of its high and low parts. A write may expect a reply of 0 bytes, a read may
    // not. The bound on the frame length keeps the copy below inside the buffer.
    if (built.result < 0 || !IsWithin(built.address, 0, 0xFFFF) ||
        !IsWithin(built.frameLength, 1, PELMO_MAX_FRAME) ||
        !IsWithin(built.replyLength, built.isRead ? 1 : 0, PELMO_MAX_FRAME) ||
        !IsWithin(built.echoLength, 0, built.frameLength))
        return std::nullopt;
    return LinkCommand{.stationId = built.stationId,
                       .isRead = built.isRead,
                       .format = m_format,
                       .frame = Bytes(built.frame.begin(), built.frame.begin() + built.frameLength),
                       .replyLength = built.replyLength,
                       .echoLength = static_cast<std::size_t>(built.echoLength)};
}

ExchangeStatus PluginLink::SendWrite(const Built& built)
{
    const auto command = ToCommand(built);
    return command ? m_serialLink.CommandSend(*command).status : ExchangeStatus::NotBuilt;
}

std::optional<std::uint32_t> PluginLink::Decode(const Built& built, ByteView reply, ReadKind kind,
                                                int index) const
{
    const bool isText = m_format == FrameFormat::Text;
    const bool isBit = kind == ReadKind::Bits;
    const int binaryLength = isBit ? 1 : 2;
    const int length = isText ? static_cast<int>(ValueLength(built.valueCode)) : binaryLength;

    int offset = index * length;
    int bit = 0;
    // The plug-in places bits itself, replacing the offset and giving the bit's position;
    // registers simply follow one another.
    if (isBit && m_plugin.GetReadCoilPos(index, &offset, &bit) < 0)
        return std::nullopt;
    // Added in 64 bits, so that a large data offset from the plug-in cannot overflow the sum. With
    // a data offset of 3, binary register 2 starts at byte 7.
    const std::int64_t start = std::int64_t{built.dataOffset} + offset;
    if (start < 0 || start + length > std::ssize(reply) || !IsWithin(bit, 0, 31))
        return std::nullopt;

    const ByteView field = reply.substr(start, length);
    const std::uint32_t value = isText ? ParseReplyValue(field, built.valueCode)
                                       : ByteReader(field).Number(length, ByteOrder::HighFirst);
    return isBit ? HasBit(value, bit) : value & 0xFFFF;
}

} // namespace pelmo
