#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Whether a Windows-1251 text goes into an export as it is, tested eight bytes at a time: every
// byte of a file's texts is exported, and most texts need nothing done to them.
namespace ByteScan {

constexpr std::uint64_t Ones = 0x0101010101010101u;
constexpr std::uint64_t Highs = 0x8080808080808080u;

// Bytes of `word` that are `byte` have their high bit set in the result (among others when
// the word has bytes above 0x7F, which the callers refuse anyway).
constexpr std::uint64_t equal(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t x = word ^ (Ones * byte);
    return (x - Ones) & ~x & Highs;
}

// Bytes below `limit` (at most 0x80).
constexpr std::uint64_t below(std::uint64_t word, unsigned char limit)
{
    return (word - Ones * limit) & ~word & Highs;
}

// Every byte of `text` passes `plainWord` eight at a time and `plainByte` for the rest.
template <typename Word, typename Byte>
bool all(std::string_view text, const Word& plainWord, const Byte& plainByte)
{
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, 8);
        if (!plainWord(word))
            return false;
    }
    for (; i < text.size(); ++i)
        if (!plainByte(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// ASCII without a separator, a quote or a line break: a CSV field as it is.
inline bool plainForCsv(std::string_view text)
{
    return all(
        text,
        [](std::uint64_t w) {
            return ((w & Highs) | equal(w, ',') | equal(w, '"') | equal(w, '\r') |
                    equal(w, '\n')) == 0;
        },
        [](unsigned char b) { return b < 0x80 && b != ',' && b != '"' && b != '\r' && b != '\n'; });
}

// Printable ASCII without a quote or a backslash: a JSON string's content as it is.
inline bool plainForJson(std::string_view text)
{
    return all(
        text,
        [](std::uint64_t w) {
            return ((w & Highs) | below(w, 0x20) | equal(w, 0x7F) | equal(w, '"') |
                    equal(w, '\\')) == 0;
        },
        [](unsigned char b) { return b >= 0x20 && b < 0x7F && b != '"' && b != '\\'; });
}

} // namespace ByteScan
