#include "editor/TotalsLine.h"

#include "editor/SessionFeed.h"
#include "tests/statistics/StatisticsRows.h"

#include <QAccessible>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two connections of March, one of April, and a row that does not read.
std::vector<StatRow> Fixture()
{
    return {Connection("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534"),
            Connection("08.03.2004  10:00:00", "00:45:30", "08.03.2004  10:45:30", "3.05", "200"),
            Connection("01.04.2004  09:00:00", "100:00:00", "05.04.2004  13:00:00", "0.45", "66"),
            StatRow{"не дата", {"00:10:00"}, -1}};
}

TEST(TotalsLine, WholeFileTheCurrentRowsMonthAndUnreadableRows)
{
    std::vector<StatRow> rows = Fixture();
    SessionFeed feed;
    feed.SetRows([&rows] { return rows; });
    TotalsLine line(&feed);
    line.resize(4000, 20);
    line.show();

    const QString whole = u"Всего: 3 подкл., 103:15:30, 16.00, 1800 кБ"_s;
    const QString unreadable = u"; нечитаемых строк: 1"_s;
    struct Case
    {
        int current;
        QString text;
    };
    const Case cases[] = {
        {-1, whole + unreadable},
        {0, whole + u"; за месяц 03.2004: 2 подкл., 3:15:30, 15.55, 1734 кБ"_s + unreadable},
        {2, whole + u"; за месяц 04.2004: 1 подкл., 100:00:00, 0.45, 66 кБ"_s + unreadable},
        {3, whole + unreadable}, // the row that does not read has no month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        feed.SetCurrentRow(c.current);
        EXPECT_EQ(line.FullText(), c.text);
        EXPECT_EQ(line.text(), c.text);
    }

    // An edit of the rows shows at once: the April row paid more, the bad row gone.
    feed.SetCurrentRow(2);
    rows[2].subItems[2] = "10.45";
    rows.pop_back();
    feed.RowsChanged();
    EXPECT_EQ(line.text(), u"Всего: 3 подкл., 103:15:30, 26.00, 1800 кБ; "
                           u"за месяц 04.2004: 1 подкл., 100:00:00, 10.45, 66 кБ"_s);
}

TEST(TotalsLine, ANarrowLineIsCutButReadAloudWhole)
{
    std::vector<StatRow> rows = Fixture();
    SessionFeed feed;
    feed.SetRows([&rows] { return rows; });
    feed.SetCurrentRow(0);
    TotalsLine line(&feed);
    line.resize(120, 20);
    line.show();
    EXPECT_LT(line.text().size(), line.FullText().size());
    EXPECT_TRUE(line.text().endsWith(u'…'));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name),
              line.FullText());

    line.resize(4000, 20);
    EXPECT_EQ(line.text(), line.FullText());
}

} // namespace
