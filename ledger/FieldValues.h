#pragma once

#include "ledger/Moment.h"
#include "rules/PartChecks.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The value of a field text that reads, or nothing: each text read once into numbers and those
// numbers checked with the rules. The field readers (FieldReaders.h) give the same values and
// say why for a text that fails; these are for readers of many rows, which need a reason only
// for a text that fails, and are inline since every row of a file comes here.

namespace FieldValueParts {

inline bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

inline bool allDigits(std::string_view text)
{
    for (const char ch : text)
        if (!isDigit(ch))
            return false;
    return true;
}

// The first `ch` in a short field text; a plain loop, where a library search costs a call.
inline std::size_t find(std::string_view text, char ch)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ch)
            return i;
    return std::string_view::npos;
}

// The value of a run already known to hold digits only; at most nine of them.
inline int digitValue(std::string_view digits)
{
    int value = 0;
    for (const char ch : digits)
        value = value * 10 + (ch - '0');
    return value;
}

// A text of the moment's shape, "dd.mm.yyyy  hh:mm:ss", read into its parts, or nothing for any
// other text.
inline std::optional<Moment> momentIn(std::string_view text)
{
    if (text.size() != 20)
        return std::nullopt;
    const char* const c = text.data();
    // Nonzero where the text differs from its shape: every place at once, without a branch each.
    const auto notDigit = [c](std::size_t at) { return static_cast<unsigned>(c[at] - '0') / 10; };
    const auto notChar = [c](std::size_t at, char ch) { return static_cast<unsigned>(c[at] ^ ch); };
    const unsigned faults = notDigit(0) | notDigit(1) | notChar(2, '.') | notDigit(3) |
                            notDigit(4) | notChar(5, '.') | notDigit(6) | notDigit(7) |
                            notDigit(8) | notDigit(9) | notChar(10, ' ') | notChar(11, ' ') |
                            notDigit(12) | notDigit(13) | notChar(14, ':') | notDigit(15) |
                            notDigit(16) | notChar(17, ':') | notDigit(18) | notDigit(19);
    if (faults != 0)
        return std::nullopt;
    const auto two = [c](std::size_t at) { return (c[at] - '0') * 10 + (c[at + 1] - '0'); };
    return Moment{{two(6) * 100 + two(8), two(3), two(0)}, two(12), two(15), two(18)};
}

inline DateTimeParts partsOf(const Moment& moment)
{
    return {moment.date.day, moment.date.month, moment.date.year,
            moment.hour,     moment.minute,     moment.second};
}

// Month and year are what the calendar can encode.
inline bool encodable(const Moment& moment)
{
    return moment.date.month >= 1 && moment.date.month <= 12 && moment.date.year >= 1;
}

inline bool dayInMonth(const Moment& moment)
{
    return DayFault(moment.date.day, moment.date.month, moment.date.year) == PartFault::None;
}

struct OnlineTime
{
    int hours = 0, minutes = 0, seconds = 0;
};

// An online time, "h…h:mm:ss", as the check reads it: the hours must fit an int. Nothing for a
// text of another shape.
inline std::optional<OnlineTime> onlineParts(std::string_view text)
{
    const std::size_t colon = find(text, ':');
    if (colon == std::string_view::npos || colon == 0 || text.size() != colon + 6 ||
        text[colon + 3] != ':' || !allDigits(text.substr(colon + 1, 2)) ||
        !allDigits(text.substr(colon + 4, 2)) || !allDigits(text.substr(0, colon)))
        return std::nullopt;
    // Nine digits always fit; more are read with a check.
    long long hours = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        hours = hours * 10 + (text[i] - '0');
        if (hours > INT_MAX)
            return std::nullopt;
    }
    return OnlineTime{static_cast<int>(hours), digitValue(text.substr(colon + 1, 2)),
                      digitValue(text.substr(colon + 4, 2))};
}

} // namespace FieldValueParts

// "dd.mm.yyyy  hh:mm:ss" passing the connect check, with a month the calendar has.
inline std::optional<Moment> connectValue(std::string_view text)
{
    using namespace FieldValueParts;
    const std::optional<Moment> moment = momentIn(text);
    if (moment && PassesConnectParts(partsOf(*moment)) && encodable(*moment))
        return moment;
    return std::nullopt;
}

// The same form passing the disconnect field's checks; the editor's short form of a year
// below 1000 reads only through readDisconnectView.
inline std::optional<Moment> disconnectValue(std::string_view text)
{
    using namespace FieldValueParts;
    const std::optional<Moment> moment = momentIn(text);
    if (moment && dayInMonth(*moment) &&
        PassesTimeParts(moment->hour, moment->minute, moment->second, true) && encodable(*moment))
        return moment;
    return std::nullopt;
}

// Seconds.
inline std::optional<std::int64_t> onlineValue(std::string_view text)
{
    const std::optional<FieldValueParts::OnlineTime> parts = FieldValueParts::onlineParts(text);
    if (!parts || !PassesTimeParts(parts->hours, parts->minutes, parts->seconds, false))
        return std::nullopt;
    return std::int64_t{parts->hours} * 3600 + parts->minutes * 60 + parts->seconds;
}

// Cents: up to four digits, then optionally "." and up to two digits, right-aligned as the
// payment field lays them ("5.5" is 5.05).
inline std::optional<std::int64_t> paymentValue(std::string_view text)
{
    using namespace FieldValueParts;
    const std::size_t point = find(text, '.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!allDigits(whole) || !allDigits(decimals) || whole.size() > 4 || decimals.size() > 2 ||
        whole.size() + decimals.size() == 0)
        return std::nullopt;
    // Empty runs are zero.
    return std::int64_t{digitValue(whole)} * 100 + digitValue(decimals);
}

// kB: one to six digits.
inline std::optional<std::int64_t> trafficValue(std::string_view text)
{
    using namespace FieldValueParts;
    if (text.empty() || text.size() > 6 || !allDigits(text))
        return std::nullopt;
    return FieldValueParts::digitValue(text);
}
