#pragma once

#include "ledger/FieldValues.h"
#include "ledger/Moment.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A field text read as a number or a moment; `reason` (UTF-8) says why when there is no value.
template <typename T>
struct FieldRead
{
    std::optional<T> value;
    std::string reason;
};

// Each reader takes the stored text. A text reads only in its field's shape and when it passes
// the checks the editor applies to it, so a row the editor would refuse is never guessed at.

// "dd.mm.yyyy  hh:mm:ss" passing the connect check, with a month the calendar has.
FieldRead<Moment> readConnectField(const std::string& text);
// Hours of any length, ":", two-digit minutes, ":", two-digit seconds, as seconds.
FieldRead<std::int64_t> readOnlineField(const std::string& text);
// The same form as the connect moment, checked the same way; also with a year below 1000
// written as a plain number ("01.01.1  00:00:01"), as the editor derives it.
FieldRead<Moment> readDisconnectField(const std::string& text);
// Up to four digits, then optionally "." and up to two digits, in cents. The decimals are
// right-aligned as the payment field lays them: "5.5" is 5.05.
FieldRead<std::int64_t> readPaymentField(const std::string& text);
// One to six digits, in kB.
FieldRead<std::int64_t> readTrafficField(const std::string& text);

// The same readers over a view of the text, for rows read straight from a file's bytes.
FieldRead<Moment> readConnectView(std::string_view text);
FieldRead<std::int64_t> readOnlineView(std::string_view text);
FieldRead<Moment> readDisconnectView(std::string_view text);
FieldRead<std::int64_t> readPaymentView(std::string_view text);
FieldRead<std::int64_t> readTrafficView(std::string_view text);
