#include "ledger/TextPattern.h"

#include "ledger/Cp1251.h"

#include <array>
#include <utility>

namespace {

constexpr unsigned char Unknown = 0x98; // the code page's gap: shown as U+FFFD
constexpr std::string_view ReplacementUtf8 = "\xEF\xBF\xBD";

constexpr bool shownAsUnknown(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F || byte == Unknown;
}

// Upper- and lower-case letters of the code page outside ASCII and А to я.
constexpr std::pair<unsigned char, unsigned char> CasePairs[] = {
    {0x80, 0x90}, // Ђ ђ
    {0x81, 0x83}, // Ѓ ѓ
    {0x8A, 0x9A}, // Љ љ
    {0x8C, 0x9C}, // Њ њ
    {0x8D, 0x9D}, // Ќ ќ
    {0x8E, 0x9E}, // Ћ ћ
    {0x8F, 0x9F}, // Џ џ
    {0xA1, 0xA2}, // Ў ў
    {0xA3, 0xBC}, // Ј ј
    {0xA5, 0xB4}, // Ґ ґ
    {0xA8, 0xB8}, // Ё ё
    {0xAA, 0xBA}, // Є є
    {0xAF, 0xBF}, // Ї ї
    {0xB2, 0xB3}, // І і
    {0xBD, 0xBE}, // Ѕ ѕ
};

constexpr std::array<unsigned char, 256> makeFoldTable()
{
    std::array<unsigned char, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<unsigned char>(byte);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF))
            table[byte] = static_cast<unsigned char>(byte + 0x20);
        if (shownAsUnknown(static_cast<unsigned char>(byte)))
            table[byte] = Unknown;
    }
    for (const auto& [upper, lower] : CasePairs)
        table[upper] = lower;
    return table;
}

constexpr std::array<unsigned char, 256> FoldTable = makeFoldTable();

} // namespace

TextPattern::TextPattern(std::string_view utf8)
{
    // U+FFFD is no character of the code page: the pieces between are encoded one by one.
    while (!utf8.empty()) {
        const std::size_t unknown = utf8.find(ReplacementUtf8);
        const Cp1251Encoding piece = utf8ToCp1251(utf8.substr(0, unknown));
        if (!piece.problem.empty()) {
            impossible_ = true;
            return;
        }
        for (const char byte : piece.bytes) {
            const auto b = static_cast<unsigned char>(byte);
            // A control character typed is shown nowhere: the list shows U+FFFD in its place.
            if (shownAsUnknown(b)) {
                impossible_ = true;
                return;
            }
            folded_ += static_cast<char>(FoldTable[b]);
        }
        if (unknown == std::string_view::npos)
            break;
        folded_ += static_cast<char>(Unknown);
        utf8.remove_prefix(unknown + ReplacementUtf8.size());
    }
}

unsigned char TextPattern::fold(unsigned char byte)
{
    return FoldTable[byte];
}

bool TextPattern::isIn(std::string_view bytes) const
{
    if (impossible_)
        return false;
    const std::size_t length = folded_.size();
    if (length == 0)
        return true;
    if (bytes.size() < length)
        return false;
    const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* pattern = reinterpret_cast<const unsigned char*>(folded_.data());
    const unsigned char first = pattern[0];
    const std::size_t last = bytes.size() - length;
    for (std::size_t at = 0; at <= last; ++at) {
        if (FoldTable[text[at]] != first)
            continue;
        std::size_t i = 1;
        while (i < length && FoldTable[text[at + i]] == pattern[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}
