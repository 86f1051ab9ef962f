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

} // namespace

// The readers take the values of FieldValues.h, and look again at a text that fails to say why.

FieldRead<Moment> ReadConnectView(std::string_view text)
{
    if (const std::optional<Moment> moment = ConnectValue(text)) {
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
    if (const std::optional<Moment> moment = DisconnectValue(text)) {
        return {moment, {}};
    }
    FieldRead<Moment> shaped = MomentShaped(text, DisconnectCaption, true);
    if (!shaped.value) {
        return shaped;
    }
    // The connect check's day message names the connect field, so the day is checked here.
    const Moment moment = *shaped.value;
    if (!DayInMonth(moment)) {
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
    if (const std::optional<std::int64_t> seconds = OnlineValue(text)) {
        return {seconds, {}};
    }
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {TimeOnlineCaption}));
    }
    const std::optional<OnlineTime> parts = OnlineParts(text);
    if (!parts) {
        return Refused<std::int64_t>(Fill(NotTimeMessage, {TimeOnlineCaption, QuotedText(text)}));
    }
    return Refused<std::int64_t>(TimePartsMessage(parts->hours, parts->minutes, parts->seconds,
                                                  false, TimeOnlineCheckCaption));
}

FieldRead<std::int64_t> ReadPaymentView(std::string_view text)
{
    if (const std::optional<std::int64_t> cents = PaymentValue(text)) {
        return {cents, {}};
    }
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {PaymentCaption}));
    }
    return Refused<std::int64_t>(Fill(NotPaymentMessage, {PaymentCaption, QuotedText(text)}));
}

FieldRead<std::int64_t> ReadTrafficView(std::string_view text)
{
    if (const std::optional<std::int64_t> kb = TrafficValue(text)) {
        return {kb, {}};
    }
    if (text.empty()) {
        return Refused<std::int64_t>(Fill(EmptyFieldMessage, {TrafficCaption}));
    }
    return Refused<std::int64_t>(Fill(NotTrafficMessage, {TrafficCaption, QuotedText(text)}));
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
