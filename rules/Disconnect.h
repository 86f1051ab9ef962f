#pragma once

#include "rules/FieldRules.h"

#include <cstdint>
#include <optional>
#include <string>

// `text` on success; `invalidDate` when the connect date cannot be encoded
// ("Invalid argument to date encode"); neither when a silent check fails.
struct Derived
{
    std::optional<std::string> text;
    bool invalidDate = false;
};
Derived DeriveDisconnectText(const std::string& connectReadBack, const std::string& onlineReadBack);

// The same sum for a connect moment and an online time already read and checked (month 1-12,
// year 1-9999): the text, or none past the last year a moment can have.
std::optional<std::string> DeriveDisconnectFromParts(const DateTimeParts& connect,
                                                     std::int64_t onlineSeconds);
