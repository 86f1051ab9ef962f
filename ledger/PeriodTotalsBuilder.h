#pragma once

#include "ledger/Period.h"
#include "ledger/Totals.h"

#include <map>
#include <vector>

// Totals per period built one session at a time, for readers that keep no list of sessions.
class PeriodTotalsBuilder
{
public:
    explicit PeriodTotalsBuilder(PeriodKind kind, int startDay = FirstBillingStartDay);

    void add(const Session& session);
    std::vector<PeriodTotals> periods() const; // oldest first
    const Totals& total() const { return total_; }

private:
    PeriodKind kind_;
    int startDay_;
    std::map<Period, Totals> byPeriod_;
    Totals total_;
};
