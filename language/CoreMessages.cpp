#include "language/CoreMessages.h"

#include "language/Catalogue.h"
#include "ledger/LedgerMessages.h"
#include "rules/Messages.h"

#include <algorithm>
#include <vector>

namespace {

// What a template's "%s" or "%d" holds.
enum class Slot
{
    Number,  // digits
    Caption, // a field's caption
    Text,    // a text of the file, kept as it is
    Message  // another message of the core
};

struct Template
{
    const char* context;
    const char* text;
    std::vector<Slot> fills;
    std::vector<std::string_view> parts = {}; // the literal text around the placeholders
};

std::vector<std::string_view> literalParts(std::string_view text);

const std::vector<Template>& messageTemplates()
{
    using enum Slot;
    static const std::vector<Template> templates = [] {
        std::vector<Template> all = {
            {"FieldRules", DayMessage, {Number}},
            {"FieldRules", HoursMessage, {Caption}},
            {"FieldRules", MinutesMessage, {Caption}},
            {"FieldRules", SecondsMessage, {Caption}},
            {"Ledger", ShapeMessage, {Number}},
            {"Ledger", EmptyFieldMessage, {Caption}},
            {"Ledger", NotMomentMessage, {Caption, Text}},
            {"Ledger", NotTimeMessage, {Caption, Text}},
            {"Ledger", NotPaymentMessage, {Caption, Text}},
            {"Ledger", NotTrafficMessage, {Caption, Text}},
            {"Ledger", MonthMessage, {Caption}},
            {"Ledger", YearMessage, {Caption}},
            {"Ledger", DisconnectDayMessage, {Number}},
            {"Ledger", DisconnectMismatchMessage, {Text, Message}},
            {"Ledger", NoDerivedDisconnect, {}},
            {"Ledger", RowLineMessage, {Number, Message}},
            {"Ledger", NotListFileMessage, {}},
            {"Ledger", CutInCountMessage, {Number}},
            {"Ledger", CutInRowMessage, {Number, Number, Number}},
            {"Ledger", BeyondFormatMessage, {}},
            {"Ledger", TooLongTextMessage, {}},
            {"Ledger", ZeroCharacterMessage, {}},
            {"Ledger", NotUtf8Message, {Number}},
            {"Ledger", NotInCp1251Message, {Text, Text}},
            {"Ledger", MoreReasonsMessage, {Number}},
            {"Ledger", UnquotedQuoteMessage, {}},
            {"Ledger", UnclosedQuoteMessage, {}},
            {"Ledger", AfterQuoteMessage, {}},
            {"Ledger", FieldCountMessage, {Number}},
            {"Ledger", FieldTextMessage, {Caption, Message}},
            {"Ledger", TooManyLinesMessage, {Number}},
            {"Ledger", NoHeaderMessage, {Text}},
            {"Ledger", NotArrayMessage, {}},
            {"Ledger", NotObjectMessage, {}},
            {"Ledger", CaptionNotStringMessage, {}},
            {"Ledger", CaptionTextMessage, {Message}},
            {"Ledger", SubItemsNotArrayMessage, {}},
            {"Ledger", SubItemNotStringMessage, {Number}},
            {"Ledger", SubItemTextMessage, {Number, Message}},
            {"Ledger", TooManySubItemsMessage, {}},
            {"Ledger", NotImageIndexMessage, {}},
            {"Ledger", LoneSurrogateMessage, {}},
            {"Ledger", UnknownKeyMessage, {Text}},
            {"Ledger", RepeatedKeyMessage, {Text}},
            {"Ledger", TooManyRecordsMessage, {Number}},
            {"Ledger", JsonPlaceMessage, {Number, Number, Message}},
            {"Ledger", NoValueMessage, {}},
            {"Ledger", NotAValueMessage, {}},
            {"Ledger", ArrayOpenMessage, {}},
            {"Ledger", ObjectOpenMessage, {}},
            {"Ledger", NoArrayCommaMessage, {}},
            {"Ledger", NoObjectCommaMessage, {}},
            {"Ledger", NoKeyMessage, {}},
            {"Ledger", NoColonMessage, {}},
            {"Ledger", StringOpenMessage, {}},
            {"Ledger", RawControlMessage, {}},
            {"Ledger", BadEscapeMessage, {}},
            {"Ledger", NotUtf8StringMessage, {}},
            {"Ledger", BadNumberMessage, {}},
            {"Ledger", TrailingMessage, {}},
            {"Ledger", RecordLineMessage, {Number, Message}},
            {"Ledger", MoreLinesMessage, {Number}},
            {"Ledger", MoreRecordsMessage, {Number}},
        };
        for (Template& pattern : all)
            pattern.parts = literalParts(pattern.text);
        return all;
    }();
    return templates;
}

bool isPlaceholder(std::string_view text, std::size_t at)
{
    return text[at] == '%' && at + 1 < text.size() && (text[at + 1] == 's' || text[at + 1] == 'd');
}

// The literal parts around a template's placeholders: one more than there are placeholders.
std::vector<std::string_view> literalParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isPlaceholder(text, i)) {
            parts.push_back(text.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

bool fits(Slot slot, std::string_view value)
{
    if (slot == Slot::Number)
        return !value.empty() &&
               std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
    return true;
}

// Matches `message` from `position` on against the parts after slot `slot`, the values of the
// earlier slots in `values`; the earliest place that lets the rest match ends each value.
bool matchFrom(std::string_view message, const std::vector<std::string_view>& parts,
               const std::vector<Slot>& fills, std::size_t slot, std::size_t position,
               std::vector<std::string_view>& values)
{
    const std::string_view next = parts[slot + 1];
    if (slot + 1 == fills.size()) {
        if (message.size() < position + next.size() || !message.ends_with(next))
            return false;
        const std::string_view value =
            message.substr(position, message.size() - next.size() - position);
        if (!fits(fills[slot], value))
            return false;
        values.push_back(value);
        return true;
    }
    for (std::size_t at = message.find(next, position); at != std::string_view::npos;
         at = message.find(next, at + 1)) {
        const std::string_view value = message.substr(position, at - position);
        if (!fits(fills[slot], value))
            continue;
        values.push_back(value);
        if (matchFrom(message, parts, fills, slot + 1, at + next.size(), values))
            return true;
        values.pop_back();
    }
    return false;
}

// The values `message` fills `pattern` with, or nothing when it is not filled from it.
std::optional<std::vector<std::string_view>> match(std::string_view message,
                                                   const Template& pattern)
{
    const std::vector<std::string_view>& parts = pattern.parts;
    if (parts.size() != pattern.fills.size() + 1)
        return std::nullopt;
    if (pattern.fills.empty())
        return message == parts.front() ? std::optional(std::vector<std::string_view>{})
                                        : std::nullopt;
    if (!message.starts_with(parts.front()))
        return std::nullopt;
    std::vector<std::string_view> values;
    if (!matchFrom(message, parts, pattern.fills, 0, parts.front().size(), values))
        return std::nullopt;
    return values;
}

QString shownText(Slot slot, std::string_view value)
{
    switch (slot) {
    case Slot::Caption:
        return CoreMessages::ruleText(std::string(value).c_str());
    case Slot::Message:
        return CoreMessages::text(value);
    case Slot::Number:
    case Slot::Text:
        break;
    }
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// `format` with its "%s" and "%d" replaced by `values` in order.
QString filled(const QString& format, const std::vector<QString>& values)
{
    QString result;
    std::size_t next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() &&
            (format[i + 1] == u's' || format[i + 1] == u'd') && next < values.size()) {
            result += values[next++];
            ++i;
            continue;
        }
        result += format[i];
    }
    return result;
}

} // namespace

QString CoreMessages::text(std::string_view message)
{
    // The core's own words are Russian already.
    if (Catalogue::current() == Language::Russian)
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    for (const Template& pattern : messageTemplates()) {
        const std::optional<std::vector<std::string_view>> values = match(message, pattern);
        if (!values)
            continue;
        std::vector<QString> shown;
        for (std::size_t i = 0; i < values->size(); ++i)
            shown.push_back(shownText(pattern.fills[i], (*values)[i]));
        return filled(Catalogue::translate(pattern.context, pattern.text), shown);
    }
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

QString CoreMessages::ruleText(const char* text)
{
    return Catalogue::translate("FieldRules", text);
}
