#include "ledger/JsonText.h"

#include <cstdio>

namespace {

void AppendEscape(std::string& out, unsigned codePoint)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", codePoint);
    out += escape;
}

} // namespace

void AppendJsonString(std::string& out, std::string_view utf8)
{
    out += '"';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                AppendEscape(out, byte);
            } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                       static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
                // U+0080 to U+009F: two bytes, the second below 0xA0.
                AppendEscape(out, static_cast<unsigned char>(utf8[++i]));
            } else {
                out += static_cast<char>(byte);
            }
        }
    }
    out += '"';
}
