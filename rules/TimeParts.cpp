#include "rules/TimeParts.h"

#include "rules/DecimalText.h"

std::optional<TimeParts> ReadTimeParts(std::string_view text)
{
    // Offsets from the end stay in size_t: a text of any length is read by the same rule.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.size() < 5) {
        return std::nullopt;
    }
    const auto hours = ReadDigits(text.substr(0, colon));
    const auto minutes = ReadDigits(text.substr(text.size() - 5, 2));
    const auto seconds = ReadDigits(text.substr(text.size() - 2));
    if (!hours || !minutes || !seconds) {
        return std::nullopt;
    }
    return TimeParts{*hours, *minutes, *seconds};
}
