// Prints the code page that Windows gives the tests, and fails unless it is the number in
// PELMO_CODE_PAGE, where that is set: a run meant for another code page must not pass on this one.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main()
{
    const unsigned codePage = GetACP();
    std::printf("Code page %u, OEM code page %u\n", codePage, GetOEMCP());
    const char* const expected = std::getenv("PELMO_CODE_PAGE");
    return expected == nullptr || std::to_string(codePage) == expected ? 0 : 1;
}
