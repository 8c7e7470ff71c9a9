#pragma once

#include "core/model/element/key_function.h"

namespace pelmo {

/// Function keys and chief buttons do the same things, but are edited by slightly different rules.
enum class KeyOwner { FunctionKey, ChiefButton };

inline constexpr std::uint32_t kChiefDefaultParameter = 65535;

/// What a key does, and on which station. The Change functions keep the fields in step, and do
/// nothing for the value that is already set.
struct KeySettings
{
    KeyOwner owner = KeyOwner::FunctionKey;
    KeyFunction function;
    int stationId = 1;

    /// 0 where the key may write to every station at once, otherwise 1.
    int GetLowestStationId(const AddressList& list) const;

    /// Every kind but Screen starts afresh on the first element of its width.
    void ChangeKind(FunctionKind kind, const AddressList& list);
    /// Another type or group also resets the limit.
    void ChangeBinding(const DeviceBinding& binding, const AddressList& list);
    /// Also resets the limit. A count that the binding has no room for is ignored.
    void ChangeRegisterCount(int count, const AddressList& list);
    /// Converts the parameter and the step, and resets the limit.
    void ChangeNumberFormat(NumberFormat format);
    void ChangeAccess(AccessLevel access);

    bool operator==(const KeySettings&) const = default;
};

/// Whether the kind writes a number: Register, Increase and Degression do.
bool WritesRegister(FunctionKind kind);
/// Whether the kind has a step and a limit: Increase and Degression do.
bool StepsRegister(FunctionKind kind);

} // namespace pelmo
