#include "statfile/StatRowEquality.h"

bool operator==(const StatRow& a, const StatRow& b)
{
    return a.caption == b.caption && a.subItems == b.subItems && a.imageIndex == b.imageIndex;
}
