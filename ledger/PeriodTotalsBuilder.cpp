#include "ledger/PeriodTotalsBuilder.h"

#include <algorithm>

PeriodTotalsBuilder::PeriodTotalsBuilder(PeriodKind kind, int startDay)
    : kind_(kind), startDay_(startDay)
{}

void PeriodTotalsBuilder::add(const Session& session)
{
    const Period period = PeriodOf(session.connect.date, kind_, startDay_);
    if (last_ >= byPeriod_.size() || byPeriod_[last_].period != period) {
        auto at = std::lower_bound(
            byPeriod_.begin(), byPeriod_.end(), period,
            [](const PeriodTotals& entry, const Period& p) { return entry.period < p; });
        if (at == byPeriod_.end() || at->period != period) {
            at = byPeriod_.insert(at, PeriodTotals{period, {}});
        }
        last_ = static_cast<std::size_t>(at - byPeriod_.begin());
    }
    byPeriod_[last_].totals.add(session);
    total_.add(session);
}

std::vector<PeriodTotals> PeriodTotalsBuilder::periods() const
{
    return byPeriod_;
}
