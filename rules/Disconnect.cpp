#include "rules/Disconnect.h"

#include "rules/DecimalText.h"
#include "rules/FieldRules.h"
#include "rules/TimeParts.h"

#include <cstdint>

namespace {

// Years a calendar moment may have, as for the toolkit's date encoding.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::size_t DateTimeLength = 20;

struct CalendarDate
{
    std::int64_t year;
    int month;
    int day;
};

// Days since 1 March of year 0 of the Gregorian calendar, counted in 400-year eras so that
// it is exact in integers for every year.
std::int64_t DayNumber(const CalendarDate& date)
{
    const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

CalendarDate DateOfDayNumber(std::int64_t dayNumber)
{
    const std::int64_t era = (dayNumber >= 0 ? dayNumber : dayNumber - 146096) / 146097;
    const std::int64_t dayOfEra = dayNumber - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month =
        static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

// As TwoDigits, below 100.
void AppendTwoDigits(std::string& out, unsigned n)
{
    out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

} // namespace

// Whole seconds on a day count: every part is whole seconds, so the sum is exact and carries
// over midnight, month ends, leap days and year ends without any rounding.
Derived DeriveDisconnectText(const std::string& connectReadBack, const std::string& onlineReadBack)
{
    const std::string connect = ZeroDateTimeBlanks(connectReadBack);
    if (!PassesConnectCheck(connect))
        return {};
    const auto day = ReadDecimal(connect, 1, 2);
    const auto month = ReadDecimal(connect, 4, 5);
    const auto year = ReadDecimal(connect, 7, 10);
    const auto hour = ReadDecimal(connect, 13, 14);
    const auto minute = ReadDecimal(connect, 16, 17);
    const auto second = ReadDecimal(connect, 19, 20);
    // The check reads the time of day from wherever its colons are; a text of the wrong
    // shape may pass it and still lack digits at the fixed places.
    if (!day || !month || !year || !hour || !minute || !second)
        return {};
    // The check does not limit month or year; the encoding does, and it comes before the
    // online time is looked at, as the failure must show at every change of either field.
    if (*month < 1 || *month > 12 || *year < FirstYear || *year > LastYear)
        return {std::nullopt, true};
    const std::string online = ZeroBlanks(onlineReadBack);
    if (!PassesTimeCheck(online, false))
        return {};
    // The check has read these very parts, so they hold numbers.
    const auto parts = ReadTimeParts(online);
    if (!parts)
        return {};
    const std::int64_t onlineSeconds =
        std::int64_t{parts->hours} * 3600 + parts->minutes * 60 + parts->seconds;
    return {
        DeriveDisconnectFromParts({*day, *month, *year, *hour, *minute, *second}, onlineSeconds),
        false};
}

std::optional<std::string> DeriveDisconnectFromParts(const DateTimeParts& connect,
                                                     std::int64_t onlineSeconds)
{
    const std::int64_t total =
        DayNumber({connect.year, connect.month, connect.day}) * SecondsPerDay +
        std::int64_t{connect.hour} * 3600 + connect.minute * 60 + connect.second + onlineSeconds;
    const std::int64_t dayNumber = total / SecondsPerDay; // total is positive from year 1 on
    const auto timeOfDay = static_cast<unsigned>(total % SecondsPerDay);
    const CalendarDate date = DateOfDayNumber(dayNumber);
    // A moment past the last encodable year has no date-time text.
    if (date.year > LastYear)
        return std::nullopt;
    // Laid out in place: checking a file derives the moment of every row.
    std::string text;
    text.reserve(DateTimeLength);
    AppendTwoDigits(text, static_cast<unsigned>(date.day));
    text += '.';
    AppendTwoDigits(text, static_cast<unsigned>(date.month));
    text += '.';
    text += std::to_string(date.year);
    text += "  ";
    AppendTwoDigits(text, timeOfDay / 3600);
    text += ':';
    AppendTwoDigits(text, timeOfDay / 60 % 60);
    text += ':';
    AppendTwoDigits(text, timeOfDay % 60);
    return text;
}
