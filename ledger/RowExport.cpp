#include "ledger/RowExport.h"

#include "ledger/Cp1251.h"

#include <cstdio>

namespace {

constexpr std::size_t CsvSubItems = 4;

std::string CsvField(const std::string& bytes)
{
    const std::string text = Cp1251ToUtf8(bytes);
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char ch : text) {
        quoted += ch;
        if (ch == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// A JSON string of a Windows-1251 text. Controls, U+0098 among them, are escaped so that the
// output stays readable and every byte is still there.
void AppendJsonString(std::string& out, const std::string& bytes)
{
    out += '"';
    for (const char ch : bytes) {
        const char32_t codePoint = Cp1251CodePoint(static_cast<unsigned char>(ch));
        switch (codePoint) {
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
            if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(codePoint));
                out += escape;
            } else {
                AppendUtf8(out, codePoint);
            }
        }
    }
    out += '"';
}

} // namespace

std::string ExportCsv(const std::vector<StatRow>& rows)
{
    std::string out = "connect,online,disconnect,payment,traffic\r\n";
    for (const StatRow& row : rows) {
        out += CsvField(row.caption);
        for (std::size_t i = 0; i < CsvSubItems; ++i) {
            out += ',';
            if (i < row.subItems.size()) {
                out += CsvField(row.subItems[i]);
            }
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::size_t> RowsCsvLoses(const std::vector<StatRow>& rows)
{
    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].subItems.size() != CsvSubItems || rows[i].imageIndex != -1) {
            lost.push_back(i + 1);
        }
    }
    return lost;
}

std::string ExportJson(const std::vector<StatRow>& rows)
{
    if (rows.empty()) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StatRow& row = rows[i];
        out += "  {\"caption\": ";
        AppendJsonString(out, row.caption);
        out += ", \"subItems\": [";
        for (std::size_t j = 0; j < row.subItems.size(); ++j) {
            if (j > 0) {
                out += ", ";
            }
            AppendJsonString(out, row.subItems[j]);
        }
        out += "], \"imageIndex\": " + std::to_string(row.imageIndex) + "}";
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}
