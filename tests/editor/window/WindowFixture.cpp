#include "tests/editor/window/WindowFixture.h"

#include "editor/TotalsLine.h"
#include "tests/support/WindowParts.h"

std::vector<StatRow> WindowFixture::twoMonths()
{
    return {
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "37.50", "1534"),
        connectionRow("08.03.2004  10:00:00", "01:00:00", "08.03.2004  11:00:00", "21.00", "800"),
        connectionRow("02.04.2004  08:15:00", "00:45:30", "02.04.2004  09:00:30", "15.93", "120")};
}

TotalsLine* WindowFixture::totals() const
{
    return windowPart<TotalsLine>(*window_, "Totals");
}

QString WindowFixture::totalsText() const
{
    TotalsLine* line = totals();
    if (line == nullptr)
        return {};
    // A large file just opened is counted after its first paint.
    EXPECT_TRUE(waitFor([line] { return line->fullText() != TotalsLine::countingText(); }, 10000));
    return line->fullText();
}
