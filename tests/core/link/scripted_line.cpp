/*
 * Loads protocol plug-ins through the platform's own loader and builds Modbus frames for the
 * tests. LoadPlugin hands ProtocolPluginApi a look-up function over the opened library, and
 * WithCrc completes a frame given as hex text.
 */
#include "core/link/scripted_line.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace pelmo::test {

ProtocolPluginApi LoadPlugin(const char* path)
{
    using EntryPoint = ProtocolPluginApi::EntryPoint;
#ifdef _WIN32
    HMODULE const library = LoadLibraryA(path);
    const auto find = [&](const char* name) {
        return reinterpret_cast<EntryPoint>(GetProcAddress(library, name));
    };
#else
    // RTLD_NOW resolves the library's undefined functions at once, so a plug-in that lacks one
    // fails here and not in the middle of a test.
    void* const library = dlopen(path, RTLD_NOW);
    const auto find = [&](const char* name) {
        return reinterpret_cast<EntryPoint>(dlsym(library, name));
    };
#endif
    // Without a library, the look-ups would search the test program itself.
    if (library == nullptr)
        throw std::runtime_error(std::string("Cannot load ") + path);
    // A plug-in without one of the entry points throws here, because value() finds no result.
    return ProtocolPluginApi::Resolve(find).value();
}

Bytes WithCrc(std::string_view hex)
{
    ByteWriter frame;
    frame.Append(Hex(hex));
    // Modbus sends the low byte of the CRC first, so 0x8776 goes out as 76 87.
    frame.Number(CalcCrc16(Hex(hex)), 2, ByteOrder::LowFirst);
    return frame.Finish();
}

} // namespace pelmo::test
