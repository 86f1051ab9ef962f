#pragma once

#include <optional>
#include <string_view>

// Hours, minutes and seconds of a time text: hours are the characters before the first ":",
// minutes the two characters that end four before the end, seconds the last two. The callers
// pass "hh:mm:ss" or "hhh:mm:ss"; any other shape is read by the same rule.
struct TimeParts
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// No result when a part is missing or is not a decimal number that fits an int.
std::optional<TimeParts> ReadTimeParts(std::string_view text);
