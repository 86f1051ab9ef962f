#pragma once

#include "tests/support/EditorFixture.h"

#include <QString>
#include <vector>

class TotalsLine;

// The main window with the parts this group looks at.
class WindowFixture : public EditorFixture
{
protected:
    // Two connections of March and one of April; the window freezes March.
    static std::vector<StatRow> twoMonths();

    TotalsLine* totals() const;
    // The totals line once it has summed the rows it shows.
    QString totalsText() const;
};
