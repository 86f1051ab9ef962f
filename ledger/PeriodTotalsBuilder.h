#pragma once

#include "ledger/Period.h"
#include "ledger/Totals.h"

#include <cstddef>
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
    std::vector<PeriodTotals> byPeriod_; // oldest first
    // Where the last session went: rows come in time order, so most sessions go there too.
    std::size_t last_ = 0;
    Totals total_;
};
