#include "ledger/Cp1251.h"

#include "ledger/LedgerMessages.h"
#include "statfile/ListFileFormat.h"

#include <array>
#include <cstdio>

namespace {

// Bytes 0x80 to 0xBF; from 0xC0 on the code page runs through А to я in order.
constexpr std::array<char16_t, 64> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};
constexpr char32_t CyrillicA = 0x0410;
constexpr char32_t CyrillicYa = 0x044F;

constexpr char32_t codePointOf(unsigned byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return CyrillicA + (byte - 0xC0u);
    return UpperHalf[byte - 0x80u];
}

// The UTF-8 form of every byte, made once: exports convert every byte of a file.
struct Utf8Form
{
    std::array<char, 3> bytes{};
    unsigned char size = 0;
};

constexpr std::array<Utf8Form, 256> makeUtf8Table()
{
    std::array<Utf8Form, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char32_t c = codePointOf(byte);
        Utf8Form& form = table[byte];
        if (c < 0x80) {
            form.bytes = {static_cast<char>(c), 0, 0};
            form.size = 1;
        } else if (c < 0x800) {
            form.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)),
                          0};
            form.size = 2;
        } else {
            form.bytes = {static_cast<char>(0xE0 | (c >> 12)),
                          static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (c & 0x3F))};
            form.size = 3;
        }
    }
    return table;
}

constexpr std::array<Utf8Form, 256> Utf8Table = makeUtf8Table();

bool encodeCodePoint(char32_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
        return true;
    }
    if (codePoint >= CyrillicA && codePoint <= CyrillicYa) {
        out += static_cast<char>(0xC0 + (codePoint - CyrillicA));
        return true;
    }
    for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
        if (UpperHalf[i] == codePoint) {
            out += static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// One UTF-8 sequence at `pos`; no value for a malformed, overlong or surrogate sequence.
bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(pos);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    }
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07, least = 0x10000;
    else
        return false;
    if (text.size() - pos < length)
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return false;
        value = (value << 6) | (byte(pos + i) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    codePoint = value;
    pos += length;
    return true;
}

enum class Limits
{
    None,
    ListText // no zero character, at most the format's text length
};

// Encodes into `out` until the first problem, which it returns; empty when there is none.
std::string encode(std::string_view utf8, std::string& out, Limits limits)
{
    out.clear();
    const bool listText = limits == Limits::ListText;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (listText && out.size() >= ListFileFormat::MaxCount)
            return TooLongTextMessage;
        // Runs of plain ASCII, the usual field text, are copied as they are.
        const auto ch = static_cast<unsigned char>(utf8[pos]);
        if (ch != 0 && ch < 0x80) {
            out += static_cast<char>(ch);
            ++pos;
            continue;
        }
        if (ch == 0 && listText)
            return ZeroCharacterMessage;
        const std::size_t start = pos;
        char32_t codePoint = 0;
        if (!decodeUtf8(utf8, pos, codePoint))
            return FillPlaceholder(NotUtf8Message, std::to_string(start + 1));
        if (!encodeCodePoint(codePoint, out)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codePoint));
            return FillPlaceholders(NotInCp1251Message,
                                    {std::string(utf8.substr(start, pos - start)), code});
        }
    }
    return {};
}

} // namespace

char32_t cp1251CodePoint(unsigned char byte)
{
    return codePointOf(byte);
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    const auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string_view cp1251ByteAsUtf8(unsigned char byte)
{
    const Utf8Form& form = Utf8Table[byte];
    return {form.bytes.data(), form.size};
}

void appendCp1251AsUtf8(std::string& out, std::string_view bytes)
{
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80)
            out += ch;
        else
            out += cp1251ByteAsUtf8(byte);
    }
}

std::string cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    appendCp1251AsUtf8(out, bytes);
    return out;
}

Cp1251Encoding utf8ToCp1251(std::string_view utf8)
{
    Cp1251Encoding result;
    result.bytes.reserve(utf8.size());
    result.problem = encode(utf8, result.bytes, Limits::None);
    return result;
}

std::string listTextFromUtf8(std::string_view utf8, std::string& bytes)
{
    return encode(utf8, bytes, Limits::ListText);
}

bool isUtf8(std::string_view text)
{
    std::size_t pos = 0;
    char32_t codePoint = 0;
    while (pos < text.size())
        if (!decodeUtf8(text, pos, codePoint))
            return false;
    return true;
}
