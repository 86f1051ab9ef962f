#pragma once

#include "ledger/Session.h"
#include "ledger/Totals.h"

#include <string>
#include <vector>

// The totals `summary` prints, in its three forms (UTF-8).
struct SummaryReport
{
    PeriodKind by = PeriodKind::Month;
    int monthStart = FirstBillingStartDay;
    std::vector<PeriodTotals> periods; // oldest first
    Totals total;
    std::vector<UnreadableRow> unreadable;
};

SummaryReport makeSummary(const RowSource& rows, PeriodKind by, int monthStart);

// A table: one line a period, a rule, the total line.
std::string summaryText(const SummaryReport& report);
std::string summaryJson(const SummaryReport& report);
// The header "period,connections,online_seconds,payment_cents,traffic_kb", one line a period,
// and a last line whose period is "total"; lines end in CRLF.
std::string summaryCsv(const SummaryReport& report);
