#include "ledger/JsonText.h"

#include "ledger/ByteScan.h"
#include "ledger/Cp1251.h"

#include <array>
#include <cstdio>

namespace {

void appendEscape(std::string& out, unsigned codePoint)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", codePoint);
    out += escape;
}

// The escape of a character below U+00A0 that JSON or a reader needs escaped; empty for others.
std::string escapeOf(unsigned codePoint)
{
    switch (codePoint) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    std::string escape;
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
        appendEscape(escape, codePoint);
    return escape;
}

// What each Windows-1251 byte becomes inside a JSON string: an escape, or its UTF-8 form;
// empty for the printable ASCII that goes over as it is.
std::array<std::string, 256> makeCp1251Forms()
{
    std::array<std::string, 256> forms;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const char32_t codePoint = cp1251CodePoint(static_cast<unsigned char>(byte));
        forms[byte] = escapeOf(codePoint);
        if (forms[byte].empty() && byte >= 0x80)
            forms[byte] = cp1251ByteAsUtf8(static_cast<unsigned char>(byte));
    }
    return forms;
}

const std::array<std::string, 256> Cp1251Forms = makeCp1251Forms();

} // namespace

void appendJsonString(std::string& out, std::string_view utf8)
{
    out += '"';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            // U+0080 to U+009F: two bytes, the second below 0xA0.
            appendEscape(out, static_cast<unsigned char>(utf8[++i]));
        } else if (const std::string escape = byte < 0x80 ? escapeOf(byte) : std::string();
                   !escape.empty()) {
            out += escape;
        } else {
            out += static_cast<char>(byte);
        }
    }
    out += '"';
}

void appendJsonCp1251(std::string& out, std::string_view bytes)
{
    out += '"';
    // Most texts are printable ASCII and go over whole.
    if (ByteScan::plainForJson(bytes)) {
        out.append(bytes);
        out += '"';
        return;
    }
    std::size_t run = 0; // start of the bytes that go over as they are
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string& form = Cp1251Forms[static_cast<unsigned char>(bytes[i])];
        if (form.empty())
            continue;
        out.append(bytes.substr(run, i - run));
        out += form;
        run = i + 1;
    }
    out.append(bytes.substr(run));
    out += '"';
}
