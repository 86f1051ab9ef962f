#pragma once

// The range checks of the field rules over numbers already read from a text: the day against
// its month, hours, minutes and seconds. Inline, since readers of a file's rows check every
// row, and the checks of the texts (FieldRules.h) are these same functions.

// What a check found, in the order the rules look.
enum class PartFault
{
    None,
    Day,
    Hours,
    Minutes,
    Seconds
};

struct DateTimeParts
{
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
};

// The days of a month of the Gregorian calendar; months outside 1-12 as the rules take them.
constexpr int MonthDays(int month, int year)
{
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    const bool odd = month % 2 != 0;
    if (month < 8)
        return odd ? 31 : 30;
    return odd ? 30 : 31;
}

constexpr PartFault TimePartsFault(int hours, int minutes, int seconds, bool limitHours)
{
    if (limitHours && hours > 23)
        return PartFault::Hours;
    if (minutes > 59)
        return PartFault::Minutes;
    if (seconds > 59)
        return PartFault::Seconds;
    return PartFault::None;
}

// Month and year are not range-checked: once a file is open the mask fixes them.
constexpr PartFault DayFault(int day, int month, int year)
{
    return day < 1 || day > MonthDays(month, year) ? PartFault::Day : PartFault::None;
}

// The connect check: the day, then the time of day.
constexpr PartFault ConnectPartsFault(const DateTimeParts& parts)
{
    const PartFault day = DayFault(parts.day, parts.month, parts.year);
    return day != PartFault::None ? day
                                  : TimePartsFault(parts.hour, parts.minute, parts.second, true);
}

constexpr bool PassesTimeParts(int hours, int minutes, int seconds, bool limitHours)
{
    return TimePartsFault(hours, minutes, seconds, limitHours) == PartFault::None;
}

constexpr bool PassesConnectParts(const DateTimeParts& parts)
{
    return ConnectPartsFault(parts) == PartFault::None;
}
