#include "ledger/FieldReaders.h"

#include "ledger/Cp1251.h"
#include "ledger/LedgerMessages.h"
#include "rules/DecimalText.h"
#include "rules/FieldRules.h"
#include "rules/Messages.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr std::string_view MomentPattern = "00.00.0000  00:00:00"; // "0": a digit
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

bool HasMomentShape(std::string_view text)
{
    if (text.size() != MomentPattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = MomentPattern[i] == '0';
        if (digit ? !IsDigit(text[i]) : text[i] != MomentPattern[i]) {
            return false;
        }
    }
    return true;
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

// Only for texts of the moment's shape. Digits are read straight: every file row passes here,
// and the shape has been checked.
Moment MomentOf(std::string_view text)
{
    const auto at = [&](std::size_t first, std::size_t length) {
        return DigitValue(text.substr(first - 1, length));
    };
    return {{at(7, 4), at(4, 2), at(1, 2)}, at(13, 2), at(16, 2), at(19, 2)};
}

// Empty and shape faults name the field; the caller's check gives the rest.
std::optional<std::string> MomentShapeFault(std::string_view text, const char* caption)
{
    if (text.empty()) {
        return Fill(EmptyFieldMessage, {caption});
    }
    if (!HasMomentShape(text)) {
        return Fill(NotMomentMessage, {caption, Cp1251ToUtf8(text)});
    }
    return std::nullopt;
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

// The rules report through a sink; a reading keeps the message as its reason. Only a text
// that has failed the silent check is checked again for its message, so that reading the
// rows that pass builds neither sinks nor strings.
struct MessageKeeper
{
    std::string message;
    ErrorSink sink()
    {
        return [this](const std::string& text) { message = text; };
    }
};

// The time of day of a text of the moment's shape, as the connect check takes it.
std::string_view TimeOfDay(std::string_view moment)
{
    return moment.substr(12, 8);
}

} // namespace

FieldRead<Moment> ReadConnectView(std::string_view text)
{
    if (auto fault = MomentShapeFault(text, ConnectCaption)) {
        return Refused<Moment>(std::move(*fault));
    }
    if (!PassesConnectCheck(text)) {
        MessageKeeper keeper;
        CheckConnectText(std::string(text), false, ConnectCheckCaption, keeper.sink());
        return Refused<Moment>(keeper.message);
    }
    return InCalendar(MomentOf(text), ConnectCaption);
}

FieldRead<Moment> ReadDisconnectView(std::string_view text)
{
    if (auto fault = MomentShapeFault(text, DisconnectCaption)) {
        return Refused<Moment>(std::move(*fault));
    }
    // The connect check's day message names the connect field, so the day is checked here.
    const Moment moment = MomentOf(text);
    const int days = DaysInMonth(moment.date.month, moment.date.year);
    if (moment.date.day < 1 || moment.date.day > days) {
        return Refused<Moment>(Fill(DisconnectDayMessage, {std::to_string(days)}));
    }
    if (!PassesTimeCheck(TimeOfDay(text), true)) {
        MessageKeeper keeper;
        CheckTimeText(std::string(TimeOfDay(text)), true, false, DisconnectCheckCaption,
                      keeper.sink());
        return Refused<Moment>(keeper.message);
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
                        text[colon + 3] == ':' && AllDigits(text.substr(0, colon)) &&
                        AllDigits(text.substr(colon + 1, 2)) &&
                        AllDigits(text.substr(colon + 4, 2));
    const std::optional<int> hours = shaped ? ReadDigits(text.substr(0, colon)) : std::nullopt;
    if (!hours) {
        return Refused<std::int64_t>(Fill(NotTimeMessage, {TimeOnlineCaption, Cp1251ToUtf8(text)}));
    }
    if (!PassesTimeCheck(text, false)) {
        MessageKeeper keeper;
        CheckTimeText(std::string(text), false, false, TimeOnlineCheckCaption, keeper.sink());
        return Refused<std::int64_t>(keeper.message);
    }
    return {std::int64_t{*hours} * 3600 + DigitValue(text.substr(colon + 1, 2)) * 60 +
                DigitValue(text.substr(colon + 4, 2)),
            {}};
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
        return Refused<std::int64_t>(Fill(NotPaymentMessage, {PaymentCaption, Cp1251ToUtf8(text)}));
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
        return Refused<std::int64_t>(Fill(NotTrafficMessage, {TrafficCaption, Cp1251ToUtf8(text)}));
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
