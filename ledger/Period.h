#pragma once

#include "ledger/Moment.h"

#include <compare>
#include <string>

enum class PeriodKind
{
    Day,
    Month,
    Year
};

// Billing periods start on a day that every month has.
inline constexpr int FirstBillingStartDay = 1;
inline constexpr int LastBillingStartDay = 28;

// A day, a year, or a month-long period. A month period with start day S named "2004-03" runs
// from S.03.2004 to the day before S.04.2004; start day 1 is the calendar month.
struct Period
{
    PeriodKind kind = PeriodKind::Month;
    int year = 0;
    int month = 0;    // Day and Month
    int day = 0;      // Day
    int startDay = 1; // Month

    std::string name() const; // "2004-03-07", "2004-03", "2004"
    CalendarDay first() const;
    CalendarDay last() const;

    // Periods of one kind and start day sort oldest first.
    auto operator<=>(const Period&) const = default;
};

// The period that holds `day`. A start day outside 1-28 counts as the nearest of them.
Period periodOf(const CalendarDay& day, PeriodKind kind, int startDay = FirstBillingStartDay);
