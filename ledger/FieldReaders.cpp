#include "ledger/FieldReaders.h"

#include "ledger/Cp1251.h"
#include "ledger/FieldValues.h"
#include "ledger/LedgerMessages.h"
#include "ledger/QuotedText.h"
#include "rules/FieldRules.h"
#include "rules/Messages.h"

#include <initializer_list>
#include <string_view>

namespace {

using namespace FieldValueParts;

// The checks take captions as strings; made once, not for every row.
const std::string ConnectCheckCaption = ConnectCaption;
const std::string TimeOnlineCheckCaption = TimeOnlineCaption;
const std::string DisconnectCheckCaption = DisconnectCaption;

std::string fill(const char* format, std::initializer_list<std::string> values)
{
    std::string text = format;
    for (const std::string& value : values)
        text = FillPlaceholder(text, value);
    return text;
}

template <typename T>
FieldRead<T> refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

// The editor derives the disconnect text with the year as a plain number: "01.01.1  00:00:01"
// in year 1. Such a text of a year below 1000, or nothing for any other text.
std::optional<Moment> derivedMomentIn(std::string_view text)
{
    constexpr std::size_t YearAt = 6;
    constexpr std::size_t YearDigits = 4;
    const std::size_t yearEnd = text.find(' ', YearAt);
    if (yearEnd == std::string_view::npos || yearEnd == YearAt || yearEnd - YearAt >= YearDigits ||
        text[YearAt] == '0')
        return std::nullopt;
    // Laid out with four digits, it is a text of the usual shape.
    std::string laidOut(text.substr(0, YearAt));
    laidOut.append(YearDigits - (yearEnd - YearAt), '0');
    laidOut.append(text.substr(YearAt));
    return momentIn(laidOut);
}

// The moment of a text of its shape (for a disconnect text, also the editor's own form of
// it); empty and shape faults name the field, and the caller's checks give the rest.
FieldRead<Moment> momentShaped(std::string_view text, const char* caption, bool derived = false)
{
    if (text.empty())
        return refused<Moment>(fill(EmptyFieldMessage, {caption}));
    if (const std::optional<Moment> moment = momentIn(text))
        return {moment, {}};
    if (const std::optional<Moment> moment = derived ? derivedMomentIn(text) : std::nullopt)
        return {moment, {}};
    return refused<Moment>(fill(NotMomentMessage, {caption, quotedText(text)}));
}

// Month and year are what the calendar can encode.
FieldRead<Moment> inCalendar(const Moment& moment, const char* caption)
{
    if (moment.date.month < 1 || moment.date.month > 12)
        return refused<Moment>(fill(MonthMessage, {caption}));
    if (moment.date.year < 1)
        return refused<Moment>(fill(YearMessage, {caption}));
    return {moment, {}};
}

} // namespace

// The readers take the values of FieldValues.h, and look again at a text that fails to say why.

FieldRead<Moment> readConnectView(std::string_view text)
{
    if (const std::optional<Moment> moment = connectValue(text))
        return {moment, {}};
    FieldRead<Moment> shaped = momentShaped(text, ConnectCaption);
    if (!shaped.value)
        return shaped;
    if (!PassesConnectParts(partsOf(*shaped.value)))
        return refused<Moment>(ConnectPartsMessage(partsOf(*shaped.value), ConnectCheckCaption));
    return inCalendar(*shaped.value, ConnectCaption);
}

FieldRead<Moment> readDisconnectView(std::string_view text)
{
    if (const std::optional<Moment> moment = disconnectValue(text))
        return {moment, {}};
    FieldRead<Moment> shaped = momentShaped(text, DisconnectCaption, true);
    if (!shaped.value)
        return shaped;
    // The connect check's day message names the connect field, so the day is checked here.
    const Moment moment = *shaped.value;
    if (!dayInMonth(moment)) {
        const int days = DaysInMonth(moment.date.month, moment.date.year);
        return refused<Moment>(fill(DisconnectDayMessage, {std::to_string(days)}));
    }
    if (!PassesTimeParts(moment.hour, moment.minute, moment.second, true)) {
        return refused<Moment>(TimePartsMessage(moment.hour, moment.minute, moment.second, true,
                                                DisconnectCheckCaption));
    }
    return inCalendar(moment, DisconnectCaption);
}

FieldRead<std::int64_t> readOnlineView(std::string_view text)
{
    if (const std::optional<std::int64_t> seconds = onlineValue(text))
        return {seconds, {}};
    if (text.empty())
        return refused<std::int64_t>(fill(EmptyFieldMessage, {TimeOnlineCaption}));
    const std::optional<OnlineTime> parts = onlineParts(text);
    if (!parts)
        return refused<std::int64_t>(fill(NotTimeMessage, {TimeOnlineCaption, quotedText(text)}));
    return refused<std::int64_t>(TimePartsMessage(parts->hours, parts->minutes, parts->seconds,
                                                  false, TimeOnlineCheckCaption));
}

FieldRead<std::int64_t> readPaymentView(std::string_view text)
{
    if (const std::optional<std::int64_t> cents = paymentValue(text))
        return {cents, {}};
    if (text.empty())
        return refused<std::int64_t>(fill(EmptyFieldMessage, {PaymentCaption}));
    return refused<std::int64_t>(fill(NotPaymentMessage, {PaymentCaption, quotedText(text)}));
}

FieldRead<std::int64_t> readTrafficView(std::string_view text)
{
    if (const std::optional<std::int64_t> kb = trafficValue(text))
        return {kb, {}};
    if (text.empty())
        return refused<std::int64_t>(fill(EmptyFieldMessage, {TrafficCaption}));
    return refused<std::int64_t>(fill(NotTrafficMessage, {TrafficCaption, quotedText(text)}));
}

FieldRead<Moment> readConnectField(const std::string& text)
{
    return readConnectView(text);
}

FieldRead<std::int64_t> readOnlineField(const std::string& text)
{
    return readOnlineView(text);
}

FieldRead<Moment> readDisconnectField(const std::string& text)
{
    return readDisconnectView(text);
}

FieldRead<std::int64_t> readPaymentField(const std::string& text)
{
    return readPaymentView(text);
}

FieldRead<std::int64_t> readTrafficField(const std::string& text)
{
    return readTrafficView(text);
}
