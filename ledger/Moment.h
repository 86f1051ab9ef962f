#pragma once

#include <compare>

// A calendar day of the Gregorian calendar.
struct CalendarDay
{
    int year = 0;
    int month = 0; // 1-12
    int day = 0;   // 1-31

    auto operator<=>(const CalendarDay&) const = default;
};

// A date-time text read into its parts, in whole seconds.
struct Moment
{
    CalendarDay date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const Moment&) const = default;
};
