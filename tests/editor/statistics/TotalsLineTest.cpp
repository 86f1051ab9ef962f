#include "editor/TotalsLine.h"

#include "editor/SessionFeed.h"
#include "ledger/Session.h"
#include "ledger/Totals.h"
#include "tests/editor/statistics/FeedRows.h"
#include "tests/support/StatRows.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void show(TotalsLine& line)
{
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
}

// Two connections of March, one of April, and a row that does not read.
std::vector<StatRow> fixture()
{
    return {
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534"),
        connectionRow("08.03.2004  10:00:00", "00:45:30", "08.03.2004  10:45:30", "3.05", "200"),
        connectionRow("01.04.2004  09:00:00", "100:00:00", "05.04.2004  13:00:00", "0.45", "66"),
        StatRow{"не дата", {"00:10:00"}, -1}};
}

// The fixture's rows, fed to a line.
class TotalsLineTest : public ::testing::Test
{
protected:
    void SetUp() override { feedFrom(feed, rows); }

    std::vector<StatRow> rows = fixture();
    SessionFeed feed;
    TotalsLine line{&feed};
};

TEST_F(TotalsLineTest, WholeFileTheCurrentRowsMonthAndUnreadableRows)
{
    line.resize(4000, 20);
    show(line);

    const QString whole = u"Всего: 3 подкл., 103:15:30, 16.00, 1800 кБ"_s;
    const QString unreadable = u"; нечитаемых строк: 1"_s;
    struct Case
    {
        int current;
        QString text;
    };
    const Case cases[] = {
        {-1, whole + unreadable},
        {0, whole + u"; за месяц 03.2004: 2, 3:15:30, 15.55, 1734 кБ"_s + unreadable},
        {2, whole + u"; за месяц 04.2004: 1, 100:00:00, 0.45, 66 кБ"_s + unreadable},
        {3, whole + unreadable}, // the row that does not read has no month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        feed.setCurrentRow(c.current);
        EXPECT_EQ(line.fullText(), c.text);
        EXPECT_EQ(line.text(), c.text);
    }

    // An edit of the rows shows at once: the April row paid more, the bad row gone.
    feed.setCurrentRow(2);
    rows[2].subItems[2] = "10.45";
    feed.rowChanged(2);
    rows.pop_back();
    feed.rowRemoved(3);
    EXPECT_EQ(line.text(), u"Всего: 3 подкл., 103:15:30, 26.00, 1800 кБ; "
                           u"за месяц 04.2004: 1, 100:00:00, 10.45, 66 кБ"_s);
}

// Never cut: what does not fit beside the whole file's figures begins a line of its own.
TEST_F(TotalsLineTest, ANarrowLineGoesOnToMoreLinesAndIsReadAloudWhole)
{
    const QString first = u"Всего: 3 подкл., 103:15:30, 16.00, 1800 кБ"_s;
    const QString second = u"За месяц 03.2004: 2, 3:15:30, 15.55, 1734 кБ; нечитаемых строк: 1"_s;
    feed.setCurrentRow(0);
    // Room for the longer of the two lines, not for the whole file's figures and the month's.
    line.resize(std::max(line.fontMetrics().horizontalAdvance(first),
                         line.fontMetrics().horizontalAdvance(second)) +
                    1,
                3 * line.fontMetrics().lineSpacing());
    show(line);
    EXPECT_EQ(line.text().toStdString(), (first + u'\n' + second).toStdString());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name),
              line.fullText());
    // The hint spells out what the numbers are.
    EXPECT_EQ(line.toolTip(),
              u"Весь файл: подключений 3, в сети 103:15:30, оплата 16.00, трафик 1800 кБ\n"
              u"За месяц 03.2004: подключений 2, в сети 3:15:30, оплата 15.55, трафик 1734 кБ\n"
              u"Нечитаемых строк: 1"_s);

    line.resize(4000, 20);
    EXPECT_EQ(line.text(), line.fullText());
}

// What the ledger makes of the rows afresh, as the feed gives it: whole file, days, unreadable.
void expectSumsOf(const SessionFeed& feed, const std::vector<StatRow>& rows)
{
    const SessionList fresh = readSessions(rows);
    EXPECT_EQ(feed.total(), totalOf(fresh.sessions));
    EXPECT_EQ(feed.unreadableCount(), fresh.unreadable.size());
    const std::vector<PeriodTotals> days = totalsBy(fresh.sessions, PeriodKind::Day);
    const std::vector<PeriodTotals> fed = feed.totalsBy(PeriodKind::Day, 1);
    ASSERT_EQ(fed.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(fed[i].period, days[i].period) << i;
        EXPECT_EQ(fed[i].totals, days[i].totals) << days[i].period.name();
    }
}

// A large list is counted between events, a slice at a time; meanwhile the line says so and
// the old figures are gone. Edits made meanwhile count, before and behind where counting is.
TEST(TotalsLineCounting, ALargeListIsCountedInSlicesWithTheEditsMadeMeanwhile)
{
    std::vector<StatRow> rows = fixture();
    SessionFeed feed;
    feedFrom(feed, rows);
    TotalsLine line(&feed);
    line.resize(4000, 20);
    ASSERT_TRUE(feed.isCounted()) << "a short list is counted at once";

    rows = minuteRows();
    feed.rowsReset();
    EXPECT_FALSE(feed.isCounted());
    EXPECT_EQ(line.fullText(), TotalsLine::countingText());
    EXPECT_EQ(feed.total(), Totals{}) << "nothing half counted";
    QCoreApplication::processEvents();
    EXPECT_FALSE(feed.isCounted()) << "one turn of the event loop counts one slice";
    EXPECT_EQ(line.fullText(), TotalsLine::countingText());

    ASSERT_TRUE(QTest::qWaitFor([&] { return feed.isCounted(); }, 10000));
    EXPECT_EQ(line.fullText(), u"Всего: 65534 подкл., 1092:14:00, 655.34, 65534 кБ; "
                               u"нечитаемых строк: 1"_s);
    feed.setCurrentRow(40000);
    EXPECT_EQ(line.fullText(), u"Всего: 65534 подкл., 1092:14:00, 655.34, 65534 кБ; "
                               u"за месяц 04.2004: 32766, 546:06:00, 327.66, 32766 кБ; "
                               u"нечитаемых строк: 1"_s);

    feed.rowsReset();
    QCoreApplication::processEvents();
    ASSERT_FALSE(feed.isCounted());
    rows[0].subItems[2] = "10.00";
    feed.rowChanged(0);
    rows.erase(rows.begin() + 1);
    feed.rowRemoved(1);
    rows.insert(rows.begin() + 60000, StatRow{"31.05.2004  23:59:59", {"1:00:00"}, -1});
    feed.rowInserted(60000);
    rows.pop_back();
    feed.rowRemoved(static_cast<int>(rows.size()));
    rows[50000] =
        connectionRow("01.06.2004  00:00:00", "00:00:01", "01.06.2004  00:00:01", "1", "999999");
    feed.rowChanged(50000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return feed.isCounted(); }, 10000));
    expectSumsOf(feed, rows);
}

// Every edit reads only its own row; the sums must come out as a fresh reading of the rows
// would give them, whatever the order of edits.
TEST(SessionFeed, EditsKeepTheSumsAsAFreshReadingGivesThem)
{
    const StatRow bad{"не дата", {"00:10:00"}, -1};
    const StatRow april =
        connectionRow("02.04.2004  10:00:00", "01:00:00", "02.04.2004  11:00:00", "1.00", "10");
    std::vector<StatRow> rows = fixture();
    SessionFeed feed;
    feedFrom(feed, rows);
    int changes = 0;
    QObject::connect(&feed, &SessionFeed::changed, [&] { ++changes; });
    ASSERT_EQ(feed.total().connections, 3);

    enum class Edit
    {
        Insert,
        Remove,
        Change
    };
    struct Step
    {
        Edit edit;
        int index;
        StatRow row;
    };
    const Step steps[] = {
        {Edit::Insert, 0, april}, {Edit::Insert, 2, bad},   {Edit::Change, 1, bad},
        {Edit::Remove, 0, {}},    {Edit::Change, 0, april}, {Edit::Insert, 5, april},
        {Edit::Remove, 3, {}},    {Edit::Remove, 0, {}},    {Edit::Change, 2, bad},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(&step - steps));
        const auto at = rows.begin() + step.index;
        switch (step.edit) {
        case Edit::Insert:
            rows.insert(at, step.row);
            feed.rowInserted(step.index);
            break;
        case Edit::Remove:
            rows.erase(at);
            feed.rowRemoved(step.index);
            break;
        case Edit::Change:
            *at = step.row;
            feed.rowChanged(step.index);
            break;
        }
        expectSumsOf(feed, rows);
    }
    EXPECT_EQ(changes, static_cast<int>(std::size(steps)));
}

} // namespace
