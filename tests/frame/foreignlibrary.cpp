// A shared library that is no plug-in; its start-up code tells whether it was loaded.
#include <cstdio>

__attribute__((constructor)) static void announceStartUp()
{
    std::fputs("foreign start-up code ran\n", stderr);
}
