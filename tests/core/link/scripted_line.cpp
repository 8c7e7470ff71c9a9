#include "core/link/scripted_line.h"

#include <dlfcn.h>

namespace pelmo::test {

ProtocolPluginApi LoadPlugin(const char* path)
{
    void* const library = dlopen(path, RTLD_NOW);
    const auto find = [&](const char* name) {
        return reinterpret_cast<ProtocolPluginApi::EntryPoint>(dlsym(library, name));
    };
    return ProtocolPluginApi::Resolve(find).value();
}

Bytes WithCrc(std::string_view hex)
{
    ByteWriter frame;
    frame.Append(Hex(hex));
    frame.Number(CalcCrc16(Hex(hex)), 2, ByteOrder::LowFirst);
    return frame.Finish();
}

} // namespace pelmo::test
