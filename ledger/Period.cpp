#include "ledger/Period.h"

#include "rules/FieldRules.h"

#include <algorithm>

namespace {

std::string fourDigits(int year)
{
    std::string digits = std::to_string(year);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return digits;
}

CalendarDay monthAfter(int year, int month, int day)
{
    return month == 12 ? CalendarDay{year + 1, 1, day} : CalendarDay{year, month + 1, day};
}

} // namespace

std::string Period::name() const
{
    switch (kind) {
    case PeriodKind::Day:
        return fourDigits(year) + "-" + TwoDigits(static_cast<unsigned>(month)) + "-" +
               TwoDigits(static_cast<unsigned>(day));
    case PeriodKind::Month:
        return fourDigits(year) + "-" + TwoDigits(static_cast<unsigned>(month));
    case PeriodKind::Year:
        break;
    }
    return fourDigits(year);
}

CalendarDay Period::first() const
{
    switch (kind) {
    case PeriodKind::Day:
        return {year, month, day};
    case PeriodKind::Month:
        return {year, month, startDay};
    case PeriodKind::Year:
        break;
    }
    return {year, 1, 1};
}

CalendarDay Period::last() const
{
    switch (kind) {
    case PeriodKind::Day:
        return {year, month, day};
    case PeriodKind::Month: {
        if (startDay == 1)
            return {year, month, DaysInMonth(month, year)};
        // The day before the start day of the next month; start days up to 28 exist in every month.
        return monthAfter(year, month, startDay - 1);
    }
    case PeriodKind::Year:
        break;
    }
    return {year, 12, 31};
}

Period periodOf(const CalendarDay& day, PeriodKind kind, int startDay)
{
    switch (kind) {
    case PeriodKind::Day:
        return {PeriodKind::Day, day.year, day.month, day.day, FirstBillingStartDay};
    case PeriodKind::Month: {
        const int start = std::clamp(startDay, FirstBillingStartDay, LastBillingStartDay);
        if (day.day >= start)
            return {PeriodKind::Month, day.year, day.month, 0, start};
        // Before the start day: the period that began in the month before.
        if (day.month == 1)
            return {PeriodKind::Month, day.year - 1, 12, 0, start};
        return {PeriodKind::Month, day.year, day.month - 1, 0, start};
    }
    case PeriodKind::Year:
        break;
    }
    return {PeriodKind::Year, day.year, 0, 0, FirstBillingStartDay};
}
