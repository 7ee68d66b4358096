#include "ProcessExit.h"

#include <cstdio>
#include <cstdlib>

void ProcessExit::now(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
