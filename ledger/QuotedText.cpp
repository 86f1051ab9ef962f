#include "ledger/QuotedText.h"

#include "ledger/Cp1251.h"

namespace {

constexpr std::size_t QuotedCharacters = 40;
constexpr std::string_view Cut = "…";

} // namespace

std::string quotedText(std::string_view cp1251)
{
    if (cp1251.size() <= QuotedCharacters)
        return cp1251ToUtf8(cp1251);
    return cp1251ToUtf8(cp1251.substr(0, QuotedCharacters)) + std::string(Cut);
}

std::string quotedUtf8(std::string_view utf8)
{
    // A character starts at every byte that is not a continuation byte.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue;
        if (characters == QuotedCharacters)
            return std::string(utf8.substr(0, i)) + std::string(Cut);
        ++characters;
    }
    return std::string(utf8);
}
