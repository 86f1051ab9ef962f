#include "ledger/Amounts.h"

#include "rules/FieldRules.h"

namespace {

// Magnitude and sign apart, so that the smallest value formats too.
std::string signedText(std::int64_t value, std::string (*format)(std::uint64_t))
{
    if (value < 0) {
        // Inserted rather than prepended with "+", which GCC 12 at -O3 warns about wrongly.
        std::string text = format(0 - static_cast<std::uint64_t>(value));
        text.insert(text.begin(), '-');
        return text;
    }
    return format(static_cast<std::uint64_t>(value));
}

std::string durationOf(std::uint64_t seconds)
{
    return std::to_string(seconds / 3600) + ":" +
           TwoDigits(static_cast<unsigned>(seconds / 60 % 60)) + ":" +
           TwoDigits(static_cast<unsigned>(seconds % 60));
}

std::string centsOf(std::uint64_t cents)
{
    return std::to_string(cents / 100) + "." + TwoDigits(static_cast<unsigned>(cents % 100));
}

} // namespace

std::string durationText(std::int64_t seconds)
{
    return signedText(seconds, durationOf);
}

std::string centsText(std::int64_t cents)
{
    return signedText(cents, centsOf);
}
