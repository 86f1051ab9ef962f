#include "ledger/Totals.h"

#include "ledger/PeriodTotalsBuilder.h"
#include "rules/FieldRules.h"

void Totals::add(const Session& session)
{
    ++connections;
    onlineSeconds += session.onlineSeconds;
    paymentCents += session.paymentCents;
    trafficKb += session.trafficKb;
}

Totals totalOf(const std::vector<Session>& sessions)
{
    Totals totals;
    for (const Session& session : sessions)
        totals.add(session);
    return totals;
}

std::vector<PeriodTotals> totalsBy(const std::vector<Session>& sessions, PeriodKind kind,
                                   int startDay)
{
    PeriodTotalsBuilder builder(kind, startDay);
    for (const Session& session : sessions)
        builder.add(session);
    return builder.periods();
}

std::vector<PeriodTotals> daysOfMonth(const std::vector<Session>& sessions, int year, int month)
{
    std::vector<PeriodTotals> days;
    const int count = month >= 1 && month <= 12 ? DaysInMonth(month, year) : 0;
    for (int day = 1; day <= count; ++day)
        days.push_back({periodOf({year, month, day}, PeriodKind::Day), {}});
    for (const Session& session : sessions) {
        const CalendarDay& date = session.connect.date;
        if (date.year == year && date.month == month)
            days[static_cast<std::size_t>(date.day - 1)].totals.add(session);
    }
    return days;
}

std::vector<Period> monthsPresent(const std::vector<Session>& sessions)
{
    std::vector<Period> months;
    for (const PeriodTotals& month : totalsBy(sessions, PeriodKind::Month))
        months.push_back(month.period);
    return months;
}
