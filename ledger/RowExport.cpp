#include "ledger/RowExport.h"

#include "ledger/Cp1251.h"
#include "ledger/JsonText.h"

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

} // namespace

std::string ExportCsv(const std::vector<StatRow>& rows)
{
    std::string out = std::string(CsvHeader) + "\r\n";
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
        AppendJsonString(out, Cp1251ToUtf8(row.caption));
        out += ", \"subItems\": [";
        for (std::size_t j = 0; j < row.subItems.size(); ++j) {
            if (j > 0) {
                out += ", ";
            }
            AppendJsonString(out, Cp1251ToUtf8(row.subItems[j]));
        }
        out += "], \"imageIndex\": " + std::to_string(row.imageIndex) + "}";
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    return out + "]\n";
}
