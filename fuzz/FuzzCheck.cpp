#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
