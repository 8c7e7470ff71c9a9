/*
 * Fills the table of plug-in functions through the caller's lookup, and hands it out only when
 * complete.
 */
#include "core/link/protocol_plugin_api.h"

namespace pelmo {

std::optional<ProtocolPluginApi>
ProtocolPluginApi::Resolve(const std::function<EntryPoint(const char*)>& find)
{
    // The cast gives an entry the type of the field it fills; nothing but the name ties the two,
    // so they must be changed together.
    const auto resolve = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(find(name));
        return function != nullptr;
    };
    ProtocolPluginApi api;
    const bool complete =
        resolve(api.ReadBit, "ReadBit") && resolve(api.ReadRegister, "ReadRegister") &&
        resolve(api.WriteSigleBit, "WriteSigleBit") &&
        resolve(api.WriteRegister, "WriteRegister") &&
        resolve(api.GetHexCommIns, "GetHexCommIns") &&
        resolve(api.GetReadCoilPos, "GetReadCoilPos") && resolve(api.GetBitStart, "GetBitStart") &&
        resolve(api.GetCheckType, "GetCheckType") && resolve(api.GetHeadAndTail, "GetHeadAndTail");
    return complete ? std::optional(api) : std::nullopt;
}

} // namespace pelmo
