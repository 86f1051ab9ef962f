#include "rules/DecimalText.h"

#include <climits>

std::optional<int> ReadDecimal(std::string_view text, int first, int last)
{
    if (first < 1 || last < first || static_cast<std::size_t>(last) > text.size())
        return std::nullopt;
    return ReadDigits(text.substr(static_cast<std::size_t>(first - 1),
                                  static_cast<std::size_t>(last - first) + 1));
}

std::optional<int> ReadDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    // Nine digits always fit an int, so the overflow test waits for a tenth: field texts have
    // two to four digits and every row of a file is read.
    constexpr std::size_t AlwaysFits = 9;
    int value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char ch = digits[i];
        if (ch < '0' || ch > '9')
            return std::nullopt;
        const int digit = ch - '0';
        if (i >= AlwaysFits && value > (INT_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}
