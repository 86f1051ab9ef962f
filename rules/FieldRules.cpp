#include "rules/FieldRules.h"

#include "rules/DecimalText.h"
#include "rules/Messages.h"
#include "rules/TimeParts.h"

#include <algorithm>
#include <cstddef>

namespace {

// Date-time text: the two spaces between date and time stay spaces.
constexpr std::size_t DateTimeGapFirst = 11;
constexpr std::size_t DateTimeGapLast = 12;

// What a check found. Unread is a text the check cannot read at all, which it refuses
// without a message.
enum class Fault
{
    None,
    Unread,
    Hours,
    Minutes,
    Seconds,
    Day
};

// The connect check's day message names the month's length.
struct ConnectFault
{
    Fault fault = Fault::None;
    int days = 0;
};

// Messages are made only here, once a text has failed: readers of many rows call the checks
// for every row and most rows pass.
bool Report(Fault fault, int days, bool silent, const std::string& caption, const ErrorSink& sink)
{
    if (fault == Fault::None) {
        return true;
    }
    if (silent || !sink || fault == Fault::Unread) {
        return false;
    }
    switch (fault) {
    case Fault::Hours:
        sink(FillPlaceholder(HoursMessage, caption));
        break;
    case Fault::Minutes:
        sink(FillPlaceholder(MinutesMessage, caption));
        break;
    case Fault::Seconds:
        sink(FillPlaceholder(SecondsMessage, caption));
        break;
    case Fault::Day:
        sink(FillPlaceholder(DayMessage, std::to_string(days)));
        break;
    case Fault::None:
    case Fault::Unread:
        break;
    }
    return false;
}

Fault TimePartsFaultOf(int hours, int minutes, int seconds, bool limitHours)
{
    if (limitHours && hours > 23) {
        return Fault::Hours;
    }
    if (minutes > 59) {
        return Fault::Minutes;
    }
    if (seconds > 59) {
        return Fault::Seconds;
    }
    return Fault::None;
}

Fault TimeFault(std::string_view text, bool limitHours)
{
    const auto parts = ReadTimeParts(text);
    if (!parts) {
        return Fault::Unread;
    }
    return TimePartsFaultOf(parts->hours, parts->minutes, parts->seconds, limitHours);
}

// Month and year are not range-checked: once a file is open the mask fixes them.
ConnectFault DayFault(int day, int month, int year)
{
    const int days = DaysInMonth(month, year);
    return {day < 1 || day > days ? Fault::Day : Fault::None, days};
}

ConnectFault ConnectPartsFaultOf(const DateTimeParts& parts)
{
    const ConnectFault day = DayFault(parts.day, parts.month, parts.year);
    if (day.fault != Fault::None) {
        return day;
    }
    return {TimePartsFaultOf(parts.hour, parts.minute, parts.second, true), day.days};
}

ConnectFault ConnectFaultOf(std::string_view text)
{
    const auto day = ReadDecimal(text, 1, 2);
    const auto month = ReadDecimal(text, 4, 5);
    const auto year = ReadDecimal(text, 7, 10);
    if (!day || !month || !year) {
        return {Fault::Unread, 0};
    }
    const ConnectFault dayFault = DayFault(*day, *month, *year);
    if (dayFault.fault != Fault::None) {
        return dayFault;
    }
    // The time of day is positions 13 to 20, as far as the text reaches.
    constexpr std::size_t TimeFirst = 12;
    constexpr std::size_t TimeLength = 8;
    const std::string_view time =
        text.size() > TimeFirst ? text.substr(TimeFirst, TimeLength) : std::string_view();
    return {TimeFault(time, true), dayFault.days};
}

// The message of a fault, empty for none; Unread has none either.
std::string MessageOf(Fault fault, int days, const std::string& caption)
{
    if (fault == Fault::None) {
        return {};
    }
    std::string message;
    Report(fault, days, false, caption, [&](const std::string& text) { message = text; });
    return message;
}

} // namespace

int DaysInMonth(int month, int year)
{
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    const bool odd = month % 2 != 0;
    if (month < 8) {
        return odd ? 31 : 30;
    }
    return odd ? 30 : 31;
}

std::string CopyRange(const std::string& text, int first, int last)
{
    // Positions outside the text give nothing rather than reading past either end.
    const long long from = std::max(first, 1);
    const long long to = std::min<long long>(last, static_cast<long long>(text.size()));
    if (to < from) {
        return {};
    }
    return text.substr(static_cast<std::string::size_type>(from - 1),
                       static_cast<std::string::size_type>(to - from + 1));
}

std::string TwoDigits(unsigned n)
{
    std::string digits = std::to_string(n);
    return n < 10 ? "0" + digits : digits;
}

std::string TimeText(unsigned seconds)
{
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
           TwoDigits(seconds % 60);
}

std::string ZeroBlanks(std::string text)
{
    std::replace(text.begin(), text.end(), ' ', '0');
    return text;
}

std::string ZeroDateTimeBlanks(std::string text)
{
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        // Positions stay in size_t: an int would overflow on a very long text.
        const bool gap = i + 1 >= DateTimeGapFirst && i + 1 <= DateTimeGapLast;
        if (text[i] == ' ' && !gap) {
            text[i] = '0';
        }
    }
    return text;
}

FieldTexts NormalizeFields(const FieldTexts& readBack)
{
    FieldTexts stored;
    stored.connect = ZeroDateTimeBlanks(readBack.connect);

    // Three hour positions come back; the stored form has two below 100, then positions 4 to 9
    // (":", minutes, ":", seconds). A text whose hours cannot be read is kept as it is and left
    // to the checks.
    stored.time = ZeroBlanks(readBack.time);
    if (const auto hours = ReadDecimal(stored.time, 1, 3)) {
        stored.time = TwoDigits(static_cast<unsigned>(*hours)) + CopyRange(stored.time, 4, 9);
    }

    stored.disconnect = ZeroDateTimeBlanks(readBack.disconnect);

    stored.money = ZeroBlanks(readBack.money);
    while (stored.money.size() >= 2 && stored.money[0] == '0' && stored.money[1] != '.') {
        stored.money.erase(0, 1);
    }

    stored.traffic = ZeroBlanks(readBack.traffic);
    while (stored.traffic.size() > 1 && stored.traffic[0] == '0') {
        stored.traffic.erase(0, 1);
    }
    return stored;
}

bool CheckTimeText(const std::string& text, bool limitHours, bool silent,
                   const std::string& caption, const ErrorSink& sink)
{
    return Report(TimeFault(text, limitHours), 0, silent, caption, sink);
}

bool CheckConnectText(const std::string& text, bool silent, const std::string& caption,
                      const ErrorSink& sink)
{
    const ConnectFault found = ConnectFaultOf(text);
    return Report(found.fault, found.days, silent, caption, sink);
}

bool PassesTimeCheck(std::string_view text, bool limitHours)
{
    return TimeFault(text, limitHours) == Fault::None;
}

bool PassesConnectCheck(std::string_view text)
{
    return ConnectFaultOf(text).fault == Fault::None;
}

bool PassesConnectParts(const DateTimeParts& parts)
{
    return ConnectPartsFaultOf(parts).fault == Fault::None;
}

std::string ConnectPartsMessage(const DateTimeParts& parts, const std::string& caption)
{
    const ConnectFault found = ConnectPartsFaultOf(parts);
    return MessageOf(found.fault, found.days, caption);
}

bool PassesTimeParts(int hours, int minutes, int seconds, bool limitHours)
{
    return TimePartsFaultOf(hours, minutes, seconds, limitHours) == Fault::None;
}

std::string TimePartsMessage(int hours, int minutes, int seconds, bool limitHours,
                             const std::string& caption)
{
    return MessageOf(TimePartsFaultOf(hours, minutes, seconds, limitHours), 0, caption);
}

std::string FreezeConnectMask(const std::string& connectReadBack)
{
    const std::string text = ZeroDateTimeBlanks(connectReadBack);
    const std::string base = ConnectMaskBase;
    // Nothing to fix month and year to: the field stays as it was.
    if (text.size() < 10) {
        return base;
    }
    // Mask characters 5 to 11 ("00.2000") become the text's month, "." and year, each
    // escaped so that it is a fixed character.
    std::string frozen = CopyRange(base, 1, 4);
    for (int position = 4; position <= 10; ++position) {
        frozen += '\\';
        frozen += text[static_cast<std::string::size_type>(position - 1)];
    }
    return frozen + CopyRange(base, 12, static_cast<int>(base.size()));
}
