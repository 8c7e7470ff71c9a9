#pragma once

#include "core/link/protocol_plugin_api.h"
#include "core/link/serial_link.h"

namespace pelmo {

/// The exchange with a real device: the plug-in builds the command, the serial link sends it and
/// checks the reply, and the reply is decoded as the plug-in describes it.
class PluginLink : public DeviceLink
{
public:
    /// The plug-in must stay loaded, and the serial link must be open.
    PluginLink(const ProtocolPluginApi& plugin, CSerialLink serialLink);

    Reading Read(ReadKind kind, int stationId, int address, int count) override;
    ExchangeStatus WriteCoil(int stationId, int address, bool on) override;
    ExchangeStatus WriteRegisters(int stationId, int address, std::span<const std::uint16_t> words,
                                  AccessCode accessCode) override;
    std::optional<int> GetReplyLength(ReadKind kind, int count) const override;

private:
    struct Built;

    Built BuildRead(ReadKind kind, int stationId, int address, int count) const;
    /// Nothing when the plug-in refused, or gave lengths that the buffers cannot hold.
    std::optional<LinkCommand> ToCommand(const Built& built) const;
    ExchangeStatus SendWrite(const Built& built);
    /// The reply's bit or register of that index; nothing when it lies outside the reply.
    std::optional<std::uint32_t> Decode(const Built& built, ByteView reply, ReadKind kind,
                                        int index) const;

    ProtocolPluginApi m_plugin;
    FrameFormat m_format;
    CSerialLink m_serialLink;
};

} // namespace pelmo
