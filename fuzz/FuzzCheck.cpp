#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

bool SameRows(const std::vector<StatRow>& a, const std::vector<StatRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].caption != b[i].caption || a[i].subItems != b[i].subItems ||
            a[i].imageIndex != b[i].imageIndex)
            return false;
    }
    return true;
}
