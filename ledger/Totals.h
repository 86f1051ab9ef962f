#pragma once

#include "ledger/Period.h"
#include "ledger/Session.h"

#include <cstdint>
#include <vector>

// Exact sums over sessions.
struct Totals
{
    std::int64_t connections = 0;
    std::int64_t onlineSeconds = 0;
    std::int64_t paymentCents = 0;
    std::int64_t trafficKb = 0;

    void add(const Session& session);
    bool operator==(const Totals&) const = default;
};

struct PeriodTotals
{
    Period period;
    Totals totals;
};

Totals totalOf(const std::vector<Session>& sessions);

// The periods that hold a session's connect moment, oldest first. With PeriodKind::Month,
// `startDay` (1-28) gives billing periods; 1 gives calendar months.
std::vector<PeriodTotals> totalsBy(const std::vector<Session>& sessions, PeriodKind kind,
                                   int startDay = FirstBillingStartDay);

// Every day of one calendar month, days without sessions too.
std::vector<PeriodTotals> daysOfMonth(const std::vector<Session>& sessions, int year, int month);

// The calendar months that hold a session, oldest first.
std::vector<Period> monthsPresent(const std::vector<Session>& sessions);
