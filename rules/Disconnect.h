#pragma once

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
