#pragma once

#include "core/device/address_list.h"

#include <functional>
#include <memory>
#include <span>
#include <stop_token>

namespace pelmo {

enum class ExchangeStatus {
    Ok,
    Timeout,  ///< no whole reply: silence, a refusal by the device, or a port that is gone
    BadCheck, ///< a damaged reply, or one that does not answer the command
    NotBuilt, ///< the plug-in has no such command, and nothing was sent
};

/// The outcome of a read. `values` is complete or empty. A damaged reply may bring values too:
/// they may be shown, but nothing may be written on their strength.
struct Reading
{
    ExchangeStatus status = ExchangeStatus::NotBuilt;
    std::vector<std::uint32_t> values;

    bool IsOk() const { return status == ExchangeStatus::Ok; }
};

enum class ReadKind { Bits, Registers };

/// Where a value of one or two registers lies, and how it is written.
struct RegisterTarget
{
    int stationId = 1;
    int address = 0;
    AccessCode accessCode = AccessCode::Plain;
    bool wide = false;      ///< two registers
    bool highFront = false; ///< the first of the two holds the high word
};

/// The devices on the line, in values rather than frames. Every call is one exchange and blocks
/// until it is over. A link is made, used and destroyed on one thread.
class DeviceLink
{
public:
    virtual ~DeviceLink() = default;

    /// A value for each bit (0 or 1) or register.
    virtual Reading Read(ReadKind kind, int stationId, int address, int count) = 0;
    virtual ExchangeStatus WriteCoil(int stationId, int address, bool on) = 0;
    virtual ExchangeStatus WriteRegisters(int stationId, int address,
                                          std::span<const std::uint16_t> words,
                                          AccessCode accessCode) = 0;

    /// The bytes of the reply to such a read; nothing when there is no such read. Sends nothing.
    virtual std::optional<int> GetReplyLength(ReadKind kind, int count) const = 0;

    /// One value, from one register or two.
    Reading ReadValue(const RegisterTarget& target);
    /// One register takes the value's low 16 bits.
    ExchangeStatus WriteValue(const RegisterTarget& target, std::uint32_t value);
};

/// Opens a link on the calling thread, or throws an Error. Once a stop is requested the link still
/// exchanges, so that a held key can be completed, but no call waits longer than for one reply.
using DeviceLinkOpener = std::function<std::unique_ptr<DeviceLink>(std::stop_token)>;

/// The 32-bit value in two consecutive registers.
constexpr std::uint32_t JoinWords(std::uint32_t first, std::uint32_t second, bool highFront)
{
    return highFront ? first << 16 | second : second << 16 | first;
}

} // namespace pelmo
