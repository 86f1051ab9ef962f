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

// The first `ch` in a short field text; a plain loop, where a library search costs a call.
std::size_t Find(std::string_view text, char ch)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ch) {
            return i;
        }
    }
    return std::string_view::npos;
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
    const char* const c = text.data();
    // Nonzero where the text differs from its shape, "dd.mm.yyyy  hh:mm:ss": every place at
    // once, without a branch each.
    const auto notDigit = [c](std::size_t at) { return static_cast<unsigned>(c[at] - '0') / 10; };
    const auto notChar = [c](std::size_t at, char ch) { return static_cast<unsigned>(c[at] ^ ch); };
    const unsigned faults = notDigit(0) | notDigit(1) | notChar(2, '.') | notDigit(3) |
                            notDigit(4) | notChar(5, '.') | notDigit(6) | notDigit(7) |
                            notDigit(8) | notDigit(9) | notChar(10, ' ') | notChar(11, ' ') |
                            notDigit(12) | notDigit(13) | notChar(14, ':') | notDigit(15) |
                            notDigit(16) | notChar(17, ':') | notDigit(18) | notDigit(19);
    if (faults != 0) {
        return std::nullopt;
    }
    const auto two = [c](std::size_t at) { return (c[at] - '0') * 10 + (c[at + 1] - '0'); };
    return Moment{{two(6) * 100 + two(8), two(3), two(0)}, two(12), two(15), two(18)};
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
bool Encodable(const Moment& moment)
{
    return moment.date.month >= 1 && moment.date.month <= 12 && moment.date.year >= 1;
}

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

// Each reader reads its text once into numbers and checks those numbers with the rules. Only a
// text that fails is looked at again, to say why.

FieldRead<Moment> ReadConnectView(std::string_view text)
{
    if (const std::optional<Moment> moment = MomentIn(text);
        moment && PassesConnectParts(PartsOf(*moment)) && Encodable(*moment)) {
        return {moment, {}};
    }
    FieldRead<Moment> shaped = MomentShaped(text, ConnectCaption);
    if (!shaped.value) {
        return shaped;
    }
    if (!PassesConnectParts(PartsOf(*shaped.value))) {
        return Refused<Moment>(ConnectPartsMessage(PartsOf(*shaped.value), ConnectCheckCaption));
    }
    return InCalendar(*shaped.value, ConnectCaption);
}

FieldRead<Moment> ReadDisconnectView(std::string_view text)
{
    const auto dayInMonth = [](const Moment& moment) {
        return moment.date.day >= 1 &&
               moment.date.day <= DaysInMonth(moment.date.month, moment.date.year);
    };
    if (const std::optional<Moment> moment = MomentIn(text);
        moment && dayInMonth(*moment) &&
        PassesTimeParts(moment->hour, moment->minute, moment->second, true) && Encodable(*moment)) {
        return {moment, {}};
    }
    FieldRead<Moment> shaped = MomentShaped(text, DisconnectCaption, true);
    if (!shaped.value) {
        return shaped;
    }
    // The connect check's day message names the connect field, so the day is checked here.
    const Moment moment = *shaped.value;
    if (!dayInMonth(moment)) {
        const int days = DaysInMonth(moment.date.month, moment.date.year);
        return Refused<Moment>(Fill(DisconnectDayMessage, {std::to_string(days)}));
    }
    if (!PassesTimeParts(moment.hour, moment.minute, moment.second, true)) {
        return Refused<Moment>(TimePartsMessage(moment.hour, moment.minute, moment.second, true,
                                                DisconnectCheckCaption));
    }
    return InCalendar(moment, DisconnectCaption);
}

FieldRead<std::int64_t> ReadOnlineView(std::string_view text)
{
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {TimeOnlineCaption}));
    }
    // Hours, then exactly ":mm:ss"; the hours must fit the number the check reads them into.
    const std::size_t colon = Find(text, ':');
    const bool shaped = colon != std::string::npos && colon > 0 && text.size() == colon + 6 &&
                        text[colon + 3] == ':' && AllDigits(text.substr(colon + 1, 2)) &&
                        AllDigits(text.substr(colon + 4, 2));
    const std::optional<int> hours = shaped ? ReadDigits(text.substr(0, colon)) : std::nullopt;
    if (!hours) {
        return Refused<std::int64_t>(Fill(NotTimeMessage, {TimeOnlineCaption, QuotedText(text)}));
    }
    const int minutes = DigitValue(text.substr(colon + 1, 2));
    const int seconds = DigitValue(text.substr(colon + 4, 2));
    if (!PassesTimeParts(*hours, minutes, seconds, false)) {
        return Refused<std::int64_t>(
            TimePartsMessage(*hours, minutes, seconds, false, TimeOnlineCheckCaption));
    }
    return {std::int64_t{*hours} * 3600 + minutes * 60 + seconds, {}};
}

FieldRead<std::int64_t> ReadPaymentView(std::string_view text)
{
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {PaymentCaption}));
    }
    const std::size_t point = Find(text, '.');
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
