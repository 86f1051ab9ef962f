#include "rules/DecimalText.h"

#include <climits>

std::optional<int> ReadDecimal(const std::string& text, int first, int last)
{
    if (first < 1 || last < first || static_cast<std::string::size_type>(last) > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (int position = first; position <= last; ++position) {
        const char ch = text[static_cast<std::string::size_type>(position - 1)];
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        const int digit = ch - '0';
        if (value > (INT_MAX - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}
