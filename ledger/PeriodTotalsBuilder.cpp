#include "ledger/PeriodTotalsBuilder.h"

PeriodTotalsBuilder::PeriodTotalsBuilder(PeriodKind kind, int startDay)
    : kind_(kind), startDay_(startDay)
{}

void PeriodTotalsBuilder::add(const Session& session)
{
    const Period period = periodOf(session.connect.date, kind_, startDay_);
    if (last_ == byPeriod_.end() || last_->first != period)
        last_ = byPeriod_.try_emplace(period).first;
    last_->second.add(session);
    total_.add(session);
}

std::vector<PeriodTotals> PeriodTotalsBuilder::periods() const
{
    std::vector<PeriodTotals> periods;
    periods.reserve(byPeriod_.size());
    for (const auto& [period, totals] : byPeriod_)
        periods.push_back({period, totals});
    return periods;
}
