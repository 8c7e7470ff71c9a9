#pragma once

#include "core/device/address_list.h"
#include "core/support/bytes.h"

namespace pelmo {

/// A binding as a project file holds it: numbers in place of names. A new one is unbound.
struct StoredAddress
{
    static constexpr int kNoGroup = 0xFF;
    static constexpr int kInRegisterFlag = 0x80;

    int address = 0x00FF;
    int bit = 0;
    bool inRegister = false;
    int groupIndex = kNoGroup;

    bool IsBound() const { return groupIndex != kNoGroup; }
    int GetBitByte() const { return bit + (inRegister ? kInRegisterFlag : 0); }
    void SetBitByte(int byte)
    {
        bit = byte % kInRegisterFlag;
        inRegister = byte >= kInRegisterFlag;
    }

    bool operator==(const StoredAddress&) const = default;
};

} // namespace pelmo
