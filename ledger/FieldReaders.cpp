#include "ledger/FieldReaders.h"

#include "ledger/Cp1251.h"
#include "ledger/LedgerMessages.h"
#include "ledger/QuotedText.h"
#include "rules/DecimalText.h"
#include "rules/FieldRules.h"
#include "rules/Messages.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr std::size_t MomentLength = 20;
constexpr std::size_t PaymentDigits = 4;
constexpr std::size_t PaymentDecimals = 2;
constexpr std::size_t TrafficDigits = 6;

// The checks take captions as strings; made once, not for every row.
const std::string ConnectCheckCaption = ConnectCaption;
const std::string TimeOnlineCheckCaption = TimeOnlineCaption;
const std::string DisconnectCheckCaption = DisconnectCaption;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool AllDigits(std::string_view text)
{
    for (const char ch : text) {
        if (!IsDigit(ch)) {
            return false;
        }
    }
    return true;
}

std::string Fill(const char* format, std::initializer_list<std::string> values)
{
    std::string text = format;
    for (const std::string& value : values) {
        text = FillPlaceholder(text, value);
    }
    return text;
}

template <typename T>
FieldRead<T> Refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

// The value of a run already known to hold digits only; at most nine of them.
int DigitValue(std::string_view digits)
{
    int value = 0;
    for (const char ch : digits) {
        value = value * 10 + (ch - '0');
    }
    return value;
}

// A text of the moment's shape, "dd.mm.yyyy  hh:mm:ss", read into its parts, or nothing for any
// other text. Fixed places over plain pointers: every row of a file comes here twice.
std::optional<Moment> MomentIn(std::string_view text)
{
    if (text.size() != MomentLength) {
        return std::nullopt;
    }
    const char* const chars = text.data();
    // The digits at [first, first + length), or -1 when one is not a digit.
    const auto number = [chars](std::size_t first, std::size_t length) {
        int value = 0;
        for (std::size_t i = first; i < first + length; ++i) {
            if (!IsDigit(chars[i])) {
                return -1;
            }
            value = value * 10 + (chars[i] - '0');
        }
        return value;
    };
    const Moment moment{
        {number(6, 4), number(3, 2), number(0, 2)}, number(12, 2), number(15, 2), number(18, 2)};
    const bool separators = chars[2] == '.' && chars[5] == '.' && chars[10] == ' ' &&
                            chars[11] == ' ' && chars[14] == ':' && chars[17] == ':';
    const bool digits = moment.date.year >= 0 && moment.date.month >= 0 && moment.date.day >= 0 &&
                        moment.hour >= 0 && moment.minute >= 0 && moment.second >= 0;
    if (!separators || !digits) {
        return std::nullopt;
    }
    return moment;
}

// The editor derives the disconnect text with the year as a plain number: "01.01.1  00:00:01"
// in year 1. Such a text of a year below 1000, or nothing for any other text.
std::optional<Moment> DerivedMomentIn(std::string_view text)
{
    constexpr std::size_t YearAt = 6;
    constexpr std::size_t YearDigits = 4;
    const std::size_t yearEnd = text.find(' ', YearAt);
    if (yearEnd == std::string_view::npos || yearEnd == YearAt || yearEnd - YearAt >= YearDigits ||
        text[YearAt] == '0') {
        return std::nullopt;
    }
    // Laid out with four digits, it is a text of the usual shape.
    std::string laidOut(text.substr(0, YearAt));
    laidOut.append(YearDigits - (yearEnd - YearAt), '0');
    laidOut.append(text.substr(YearAt));
    return MomentIn(laidOut);
}

// The moment of a text of its shape (for a disconnect text, also the editor's own form of
// it); empty and shape faults name the field, and the caller's checks give the rest.
FieldRead<Moment> MomentShaped(std::string_view text, const char* caption, bool derived = false)
{
    if (text.empty()) {
        return Refused<Moment>(Fill(EmptyFieldMessage, {caption}));
    }
    if (const std::optional<Moment> moment = MomentIn(text)) {
        return {moment, {}};
    }
    if (const std::optional<Moment> moment = derived ? DerivedMomentIn(text) : std::nullopt) {
        return {moment, {}};
    }
    return Refused<Moment>(Fill(NotMomentMessage, {caption, QuotedText(text)}));
}

// Month and year are what the calendar can encode.
FieldRead<Moment> InCalendar(const Moment& moment, const char* caption)
{
    if (moment.date.month < 1 || moment.date.month > 12) {
        return Refused<Moment>(Fill(MonthMessage, {caption}));
    }
    if (moment.date.year < 1) {
        return Refused<Moment>(Fill(YearMessage, {caption}));
    }
    return {moment, {}};
}

DateTimeParts PartsOf(const Moment& moment)
{
    return {moment.date.day, moment.date.month, moment.date.year,
            moment.hour,     moment.minute,     moment.second};
}

} // namespace

// Each reader reads its text once into numbers and checks those numbers with the rules; a
// message is made only for a text that fails.

FieldRead<Moment> ReadConnectView(std::string_view text)
{
    FieldRead<Moment> shaped = MomentShaped(text, ConnectCaption);
    if (!shaped.value) {
        return shaped;
    }
    if (std::string fault = ConnectPartsMessage(PartsOf(*shaped.value), ConnectCheckCaption);
        !fault.empty()) {
        return Refused<Moment>(std::move(fault));
    }
    return InCalendar(*shaped.value, ConnectCaption);
}

FieldRead<Moment> ReadDisconnectView(std::string_view text)
{
    FieldRead<Moment> shaped = MomentShaped(text, DisconnectCaption, true);
    if (!shaped.value) {
        return shaped;
    }
    // The connect check's day message names the connect field, so the day is checked here.
    const Moment moment = *shaped.value;
    const int days = DaysInMonth(moment.date.month, moment.date.year);
    if (moment.date.day < 1 || moment.date.day > days) {
        return Refused<Moment>(Fill(DisconnectDayMessage, {std::to_string(days)}));
    }
    if (std::string fault = TimePartsMessage(moment.hour, moment.minute, moment.second, true,
                                             DisconnectCheckCaption);
        !fault.empty()) {
        return Refused<Moment>(std::move(fault));
    }
    return InCalendar(moment, DisconnectCaption);
}

FieldRead<std::int64_t> ReadOnlineView(std::string_view text)
{
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {TimeOnlineCaption}));
    }
    // Hours, then exactly ":mm:ss"; the hours must fit the number the check reads them into.
    const std::size_t colon = text.find(':');
    const bool shaped = colon != std::string::npos && colon > 0 && text.size() == colon + 6 &&
                        text[colon + 3] == ':' && AllDigits(text.substr(colon + 1, 2)) &&
                        AllDigits(text.substr(colon + 4, 2));
    const std::optional<int> hours = shaped ? ReadDigits(text.substr(0, colon)) : std::nullopt;
    if (!hours) {
        return Refused<std::int64_t>(Fill(NotTimeMessage, {TimeOnlineCaption, QuotedText(text)}));
    }
    const int minutes = DigitValue(text.substr(colon + 1, 2));
    const int seconds = DigitValue(text.substr(colon + 4, 2));
    if (std::string fault =
            TimePartsMessage(*hours, minutes, seconds, false, TimeOnlineCheckCaption);
        !fault.empty()) {
        return Refused<std::int64_t>(std::move(fault));
    }
    return {std::int64_t{*hours} * 3600 + minutes * 60 + seconds, {}};
}

FieldRead<std::int64_t> ReadPaymentView(std::string_view text)
{
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {PaymentCaption}));
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string::npos ? std::string_view() : text.substr(point + 1);
    if (!AllDigits(whole) || !AllDigits(decimals) || whole.size() > PaymentDigits ||
        decimals.size() > PaymentDecimals || whole.size() + decimals.size() == 0) {
        return Refused<std::int64_t>(Fill(NotPaymentMessage, {PaymentCaption, QuotedText(text)}));
    }
    // Empty runs are zero; a single decimal is the last of the two positions.
    const std::int64_t units = DigitValue(whole);
    const std::int64_t cents = DigitValue(decimals);
    return {units * 100 + cents, {}};
}

FieldRead<std::int64_t> ReadTrafficView(std::string_view text)
{
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {TrafficCaption}));
    }
    if (text.size() > TrafficDigits || !AllDigits(text)) {
        return Refused<std::int64_t>(Fill(NotTrafficMessage, {TrafficCaption, QuotedText(text)}));
    }
    return {DigitValue(text), {}};
}

FieldRead<Moment> ReadConnectField(const std::string& text)
{
    return ReadConnectView(text);
}

FieldRead<std::int64_t> ReadOnlineField(const std::string& text)
{
    return ReadOnlineView(text);
}

FieldRead<Moment> ReadDisconnectField(const std::string& text)
{
    return ReadDisconnectView(text);
}

FieldRead<std::int64_t> ReadPaymentField(const std::string& text)
{
    return ReadPaymentView(text);
}

FieldRead<std::int64_t> ReadTrafficField(const std::string& text)
{
    return ReadTrafficView(text);
}
