#include "journal/JournalRecords.h"

#include "statfile/StatRowEquality.h"

bool operator==(const JournalStep& a, const JournalStep& b)
{
    return a.kind == b.kind && a.time == b.time && a.index == b.index && a.row == b.row;
}
