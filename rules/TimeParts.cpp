#include "rules/TimeParts.h"

#include "rules/DecimalText.h"

std::optional<TimeParts> ReadTimeParts(std::string_view text)
{
    // Offsets from the end stay in size_t: a text of any length is read by the same rule.
    if (text.size() < 5)
        return std::nullopt;
    // The colon comes within the first few characters: a plain loop finds it sooner than a
    // library search, which costs a call for every row of a file.
    std::size_t colon = 0;
    while (colon < text.size() && text[colon] != ':')
        ++colon;
    if (colon == text.size())
        return std::nullopt;
    const auto hours = ReadDigits(text.substr(0, colon));
    const auto minutes = ReadDigits(text.substr(text.size() - 5, 2));
    const auto seconds = ReadDigits(text.substr(text.size() - 2));
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return TimeParts{*hours, *minutes, *seconds};
}
