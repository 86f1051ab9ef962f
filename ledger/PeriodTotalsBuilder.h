#pragma once

#include "ledger/Period.h"
#include "ledger/Totals.h"

#include <map>
#include <vector>

// Totals per period built one session at a time, for readers that keep no list of sessions.
// Sessions may come in any order: each new period costs a logarithmic step.
class PeriodTotalsBuilder
{
public:
    explicit PeriodTotalsBuilder(PeriodKind kind, int startDay = FirstBillingStartDay);
    // It keeps a place in its own map.
    PeriodTotalsBuilder(const PeriodTotalsBuilder&) = delete;
    PeriodTotalsBuilder& operator=(const PeriodTotalsBuilder&) = delete;

    void add(const Session& session);
    std::vector<PeriodTotals> periods() const; // oldest first
    const Totals& total() const { return total_; }

private:
    using ByPeriod = std::map<Period, Totals>;

    PeriodKind kind_;
    int startDay_;
    ByPeriod byPeriod_;
    // Where the last session went: rows mostly come in time order, so most sessions go there too.
    ByPeriod::iterator last_ = byPeriod_.end();
    Totals total_;
};
