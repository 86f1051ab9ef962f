#include "ledger/Totals.h"

#include "ledger/Amounts.h"
#include "ledger/PeriodTotalsBuilder.h"
#include "ledger/Session.h"
#include "rules/FieldRules.h"
#include "tests/support/StatRows.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

Session sessionOn(CalendarDay day, std::int64_t seconds, std::int64_t cents, std::int64_t kb)
{
    Session session;
    session.connect = {day, 12, 0, 0};
    session.onlineSeconds = seconds;
    session.paymentCents = cents;
    session.trafficKb = kb;
    return session;
}

// Whether `work` returns true in a child process limited to `seconds` of processor time: a
// bound on the work's order, far above what it takes when it is the right one.
bool finishesWithinCpuSeconds(rlim_t seconds, const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{seconds, seconds};
        ::setrlimit(RLIMIT_CPU, &limit);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::vector<std::string> namesOf(const std::vector<PeriodTotals>& periods)
{
    std::vector<std::string> names;
    for (const PeriodTotals& p : periods)
        names.push_back(p.period.name());
    return names;
}

std::string dayText(const CalendarDay& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

} // namespace

TEST(Period, BillingPeriodsRunFromTheStartDayToTheDayBeforeItNextMonth)
{
    struct Case
    {
        CalendarDay day;
        int startDay;
        std::string name, first, last;
    };
    const Case cases[] = {
        {{2004, 3, 15}, 15, "2004-03", "15.3.2004", "14.4.2004"},
        {{2004, 4, 14}, 15, "2004-03", "15.3.2004", "14.4.2004"},
        {{2004, 3, 14}, 15, "2004-02", "15.2.2004", "14.3.2004"},
        {{2005, 1, 14}, 15, "2004-12", "15.12.2004", "14.1.2005"},
        {{2004, 12, 31}, 28, "2004-12", "28.12.2004", "27.1.2005"},
        {{2004, 2, 29}, 1, "2004-02", "1.2.2004", "29.2.2004"},
        {{2005, 2, 1}, 1, "2005-02", "1.2.2005", "28.2.2005"},
        {{2004, 3, 7}, 29, "2004-02", "28.2.2004", "27.3.2004"}, // beyond 28 counts as 28
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dayText(c.day) + " from " + std::to_string(c.startDay));
        const Period period = periodOf(c.day, PeriodKind::Month, c.startDay);
        EXPECT_EQ(period.name(), c.name);
        EXPECT_EQ(dayText(period.first()), c.first);
        EXPECT_EQ(dayText(period.last()), c.last);
    }
    EXPECT_EQ(periodOf({2004, 3, 7}, PeriodKind::Day).name(), "2004-03-07");
    EXPECT_EQ(periodOf({2004, 3, 7}, PeriodKind::Year).name(), "2004");
    EXPECT_EQ(periodOf({5, 1, 2}, PeriodKind::Day).name(), "0005-01-02");
}

TEST(Totals, SumsExactlyPerPeriodOldestFirst)
{
    // Out of order on purpose; one session on each side of the billing start.
    const std::vector<Session> sessions = {
        sessionOn({2004, 4, 2}, 3600, 1250, 100),
        sessionOn({2004, 3, 14}, 59, 5, 7),
        sessionOn({2004, 3, 15}, 86400, 99999, 999999),
        sessionOn({2003, 12, 31}, 1, 1, 1),
        sessionOn({2004, 3, 14}, 1, 10, 3),
    };
    const std::vector<PeriodTotals> months = totalsBy(sessions, PeriodKind::Month);
    EXPECT_EQ(namesOf(months), (std::vector<std::string>{"2003-12", "2004-03", "2004-04"}));
    EXPECT_EQ(months[1].totals, (Totals{3, 86460, 100014, 1000009}));

    const std::vector<PeriodTotals> billing = totalsBy(sessions, PeriodKind::Month, 15);
    EXPECT_EQ(namesOf(billing), (std::vector<std::string>{"2003-12", "2004-02", "2004-03"}));
    EXPECT_EQ(billing[1].totals, (Totals{2, 60, 15, 10}));
    EXPECT_EQ(billing[2].totals, (Totals{2, 90000, 101249, 1000099}));

    EXPECT_EQ(namesOf(totalsBy(sessions, PeriodKind::Year)),
              (std::vector<std::string>{"2003", "2004"}));
    EXPECT_EQ(namesOf(totalsBy(sessions, PeriodKind::Day)),
              (std::vector<std::string>{"2003-12-31", "2004-03-14", "2004-03-15", "2004-04-02"}));
    EXPECT_EQ(totalOf(sessions), (Totals{5, 90061, 101265, 1000110}));

    std::vector<std::string> months2;
    for (const Period& p : monthsPresent(sessions))
        months2.push_back(p.name());
    EXPECT_EQ(months2, (std::vector<std::string>{"2003-12", "2004-03", "2004-04"}));
}

TEST(Totals, DaysOfMonthListsEveryDayEmptyOnesToo)
{
    const std::vector<Session> sessions = {sessionOn({2004, 2, 29}, 10, 20, 30),
                                           sessionOn({2004, 3, 1}, 1, 1, 1),
                                           sessionOn({2004, 2, 29}, 1, 2, 3)};
    const std::vector<PeriodTotals> days = daysOfMonth(sessions, 2004, 2);
    ASSERT_EQ(days.size(), 29u);
    EXPECT_EQ(days.front().period.name(), "2004-02-01");
    EXPECT_EQ(days.front().totals, Totals{});
    EXPECT_EQ(days.back().period.name(), "2004-02-29");
    EXPECT_EQ(days.back().totals, (Totals{2, 11, 22, 33}));
    EXPECT_TRUE(daysOfMonth(sessions, 2004, 13).empty());
}

TEST(Totals, SessionsReadFromRowsAddUp)
{
    const std::vector<StatRow> rows = {
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "5.5", "1534"),
        connectionRow("31.03.2004  23:30:00", "123:04:59", "06.04.2004  02:34:59", "1234.56",
                      "999999"),
    };
    const Totals totals = totalOf(readSessions(rows).sessions);
    EXPECT_EQ(totals, (Totals{2, 9000 + 443099, 505 + 123456, 1534 + 999999}));
    EXPECT_EQ(durationText(totals.onlineSeconds), "125:34:59");
    EXPECT_EQ(centsText(totals.paymentCents), "1239.61");
}

TEST(Amounts, FormatHoursUnlimitedAndTwoDecimals)
{
    const std::pair<std::int64_t, std::string> durations[] = {
        {0, "0:00:00"},       {59, "0:00:59"},         {3600, "1:00:00"},
        {314388, "87:19:48"}, {3600000, "1000:00:00"}, {-61, "-0:01:01"},
    };
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(durationText(seconds), text);
    const std::pair<std::int64_t, std::string> amounts[] = {
        {0, "0.00"}, {5, "0.05"}, {1250, "12.50"}, {158755, "1587.55"}, {-5, "-0.05"},
    };
    for (const auto& [cents, text] : amounts)
        EXPECT_EQ(centsText(cents), text);
}

// Days in any order cost a logarithmic step each: 300000 days newest first, which an insertion
// into a sorted list would take minutes over, finish within seconds of processor time.
TEST(Totals, DaysNewestFirstAddUpAsFastAsOldestFirst)
{
    std::vector<Session> sessions;
    CalendarDay day{2800, 12, 31};
    for (int i = 0; i < 300000; ++i) {
        Session session;
        session.connect.date = day;
        session.trafficKb = 1;
        sessions.push_back(session);
        if (--day.day == 0 && --day.month == 0) {
            day.month = 12;
            --day.year;
        }
        if (day.day == 0)
            day.day = DaysInMonth(day.month, day.year);
    }
    const bool inTime = finishesWithinCpuSeconds(10, [&] {
        PeriodTotalsBuilder builder(PeriodKind::Day);
        for (const Session& session : sessions)
            builder.add(session);
        const std::vector<PeriodTotals> periods = builder.periods();
        return periods.size() == sessions.size() &&
               periods.front().period.first() == sessions.back().connect.date &&
               periods.back().period.first() == sessions.front().connect.date &&
               builder.total().trafficKb == 300000;
    });
    EXPECT_TRUE(inTime);
}
