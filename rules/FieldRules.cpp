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

bool Fail(bool silent, const char* format, const std::string& value, const ErrorSink& sink)
{
    if (!silent && sink) {
        sink(FillPlaceholder(format, value));
    }
    return false;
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
    const auto parts = ReadTimeParts(text);
    if (!parts) {
        return false;
    }
    if (limitHours && parts->hours > 23) {
        return Fail(silent, HoursMessage, caption, sink);
    }
    if (parts->minutes > 59) {
        return Fail(silent, MinutesMessage, caption, sink);
    }
    if (parts->seconds > 59) {
        return Fail(silent, SecondsMessage, caption, sink);
    }
    return true;
}

bool CheckConnectText(const std::string& text, bool silent, const std::string& caption,
                      const ErrorSink& sink)
{
    const auto day = ReadDecimal(text, 1, 2);
    const auto month = ReadDecimal(text, 4, 5);
    const auto year = ReadDecimal(text, 7, 10);
    if (!day || !month || !year) {
        return false;
    }
    // Month and year are not range-checked: once a file is open the mask fixes them.
    const int days = DaysInMonth(*month, *year);
    if (*day >= 1 && *day <= days) {
        return CheckTimeText(CopyRange(text, 13, 20), true, silent, caption, sink);
    }
    return Fail(silent, DayMessage, std::to_string(days), sink);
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
