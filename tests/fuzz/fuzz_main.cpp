/*
 * Passes each libFuzzer input to CheckReaders; an escaping exception ends the run.
 */
#include "fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pelmo::test::CheckReaders({reinterpret_cast<const char*>(data), size});
    return 0;
}
