#pragma once

#include "pelmo_protocol.h"

#include <functional>
#include <optional>

namespace pelmo {

/// The entry points of a protocol plug-in. Each keeps its library's name and meaning.
struct ProtocolPluginApi
{
    using EntryPoint = void (*)();

    /// Looks all nine up by name. Nothing when one is missing.
    static std::optional<ProtocolPluginApi>
    Resolve(const std::function<EntryPoint(const char*)>& find);

    decltype(&::ReadBit) ReadBit = nullptr;
    decltype(&::ReadRegister) ReadRegister = nullptr;
    decltype(&::WriteSigleBit) WriteSigleBit = nullptr;
    decltype(&::WriteRegister) WriteRegister = nullptr;
    decltype(&::GetHexCommIns) GetHexCommIns = nullptr;
    decltype(&::GetReadCoilPos) GetReadCoilPos = nullptr;
    decltype(&::GetBitStart) GetBitStart = nullptr;
    decltype(&::GetCheckType) GetCheckType = nullptr;
    decltype(&::GetHeadAndTail) GetHeadAndTail = nullptr;
};

} // namespace pelmo
