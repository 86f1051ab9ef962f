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

// What a check found: a fault of the parts, or, Unread, a text the check cannot read at all,
// which it refuses without a message.
struct Fault
{
    PartFault part = PartFault::None;
    bool unread = false;

    bool none() const { return !unread && part == PartFault::None; }
};

constexpr Fault Unread{PartFault::None, true};

// The connect check's day message names the month's length.
struct ConnectFault
{
    Fault fault;
    int days = 0;
};

// Messages are made only here, once a text has failed: readers of many rows call the checks
// for every row and most rows pass.
bool Report(Fault fault, int days, bool silent, const std::string& caption, const ErrorSink& sink)
{
    if (fault.none())
        return true;
    if (silent || !sink || fault.unread)
        return false;
    switch (fault.part) {
    case PartFault::Hours:
        sink(FillPlaceholder(HoursMessage, caption));
        break;
    case PartFault::Minutes:
        sink(FillPlaceholder(MinutesMessage, caption));
        break;
    case PartFault::Seconds:
        sink(FillPlaceholder(SecondsMessage, caption));
        break;
    case PartFault::Day:
        sink(FillPlaceholder(DayMessage, std::to_string(days)));
        break;
    case PartFault::None:
        break;
    }
    return false;
}

Fault TimeFault(std::string_view text, bool limitHours)
{
    const auto parts = ReadTimeParts(text);
    if (!parts)
        return Unread;
    return {TimePartsFault(parts->hours, parts->minutes, parts->seconds, limitHours), false};
}

ConnectFault ConnectFaultOf(std::string_view text)
{
    const auto day = ReadDecimal(text, 1, 2);
    const auto month = ReadDecimal(text, 4, 5);
    const auto year = ReadDecimal(text, 7, 10);
    if (!day || !month || !year)
        return {Unread, 0};
    const int days = MonthDays(*month, *year);
    if (DayFault(*day, *month, *year) != PartFault::None)
        return {{PartFault::Day, false}, days};
    // The time of day is positions 13 to 20, as far as the text reaches.
    constexpr std::size_t TimeFirst = 12;
    constexpr std::size_t TimeLength = 8;
    const std::string_view time =
        text.size() > TimeFirst ? text.substr(TimeFirst, TimeLength) : std::string_view();
    return {TimeFault(time, true), days};
}

// The message of a fault, empty for none; Unread has none either.
std::string MessageOf(Fault fault, int days, const std::string& caption)
{
    if (fault.none())
        return {};
    std::string message;
    Report(fault, days, false, caption, [&](const std::string& text) { message = text; });
    return message;
}

} // namespace

int DaysInMonth(int month, int year)
{
    return MonthDays(month, year);
}

std::string CopyRange(const std::string& text, int first, int last)
{
    // Positions outside the text give nothing rather than reading past either end.
    const long long from = std::max(first, 1);
    const long long to = std::min<long long>(last, static_cast<long long>(text.size()));
    if (to < from)
        return {};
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
        if (text[i] == ' ' && !gap)
            text[i] = '0';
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
    if (const auto hours = ReadDecimal(stored.time, 1, 3))
        stored.time = TwoDigits(static_cast<unsigned>(*hours)) + CopyRange(stored.time, 4, 9);

    stored.disconnect = ZeroDateTimeBlanks(readBack.disconnect);

    stored.money = ZeroBlanks(readBack.money);
    while (stored.money.size() >= 2 && stored.money[0] == '0' && stored.money[1] != '.')
        stored.money.erase(0, 1);

    stored.traffic = ZeroBlanks(readBack.traffic);
    while (stored.traffic.size() > 1 && stored.traffic[0] == '0')
        stored.traffic.erase(0, 1);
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
    return TimeFault(text, limitHours).none();
}

bool PassesConnectCheck(std::string_view text)
{
    return ConnectFaultOf(text).fault.none();
}

std::string ConnectPartsMessage(const DateTimeParts& parts, const std::string& caption)
{
    return MessageOf({ConnectPartsFault(parts), false}, MonthDays(parts.month, parts.year),
                     caption);
}

std::string TimePartsMessage(int hours, int minutes, int seconds, bool limitHours,
                             const std::string& caption)
{
    return MessageOf({TimePartsFault(hours, minutes, seconds, limitHours), false}, 0, caption);
}

std::string FreezeConnectMask(const std::string& connectReadBack)
{
    const std::string text = ZeroDateTimeBlanks(connectReadBack);
    const std::string base = ConnectMaskBase;
    // Nothing to fix month and year to: the field stays as it was.
    if (text.size() < 10)
        return base;
    // Mask characters 5 to 11 ("00.2000") become the text's month, "." and year, each
    // escaped so that it is a fixed character.
    std::string frozen = CopyRange(base, 1, 4);
    for (int position = 4; position <= 10; ++position) {
        frozen += '\\';
        frozen += text[static_cast<std::string::size_type>(position - 1)];
    }
    return frozen + CopyRange(base, 12, static_cast<int>(base.size()));
}
