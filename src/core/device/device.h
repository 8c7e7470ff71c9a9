#pragma once

#include "core/device/address_list.h"
#include "core/device/bare_name.h"
#include "core/device/presets.h"

namespace pelmo {

inline constexpr char kModbusProtocolDll[] = "ModBus Slave.dll";

/// The PLC or drive that a project talks to, as its files describe it.
struct Device
{
    BareName m_deviceName;
    BareName m_protocolDll;
    /// "CANEDIT:": the list may be edited, and project files carry a copy of it.
    bool m_embedAddressList = true;
    int m_commBufferLength = 30;
    bool m_highFront = false; ///< the first register of a 32-bit value holds its high word
    AddressList m_addressGroups;
    std::vector<PresetDynamicTextRecord> m_presetDynamicTexts;
    std::vector<PresetRegister> m_presetRegisters;

    bool operator==(const Device&) const = default;
};

} // namespace pelmo
