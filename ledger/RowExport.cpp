#include "ledger/RowExport.h"

#include "ledger/Cp1251.h"
#include "ledger/JsonText.h"

#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t CsvSubItems = 4;

bool NeedsCsvQuotes(std::string_view bytes)
{
    // The four are ASCII, so they are the same bytes in Windows-1251.
    for (const char ch : bytes) {
        if (ch == ',' || ch == '"' || ch == '\r' || ch == '\n') {
            return true;
        }
    }
    return false;
}

// Appends the UTF-8 form, with every quote doubled when `quoted`.
void AppendCsvText(std::string& out, std::string_view bytes, bool quoted)
{
    std::size_t run = 0; // start of the bytes that go over as they are
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80 && !(quoted && byte == '"')) {
            continue;
        }
        out.append(bytes.substr(run, i - run));
        out.append(byte == '"' ? std::string_view("\"\"") : Cp1251ByteAsUtf8(byte));
        run = i + 1;
    }
    out.append(bytes.substr(run));
}

void AppendCsvField(std::string& out, std::string_view bytes)
{
    if (!NeedsCsvQuotes(bytes)) {
        AppendCsvText(out, bytes, false);
        return;
    }
    out += '"';
    AppendCsvText(out, bytes, true);
    out += '"';
}

void AppendNumber(std::string& out, std::int32_t value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

void ExportCsv(const RowSource& rows, TextOutput& out)
{
    std::string& text = out.text();
    text += CsvHeader;
    text += "\r\n";
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        AppendCsvField(text, row.caption());
        RowView::SubItems subItems = row.subItems();
        // Sub-items the row does not have are empty.
        for (std::size_t n = 0; n < CsvSubItems; ++n) {
            text += ',';
            if (n < row.subItemCount()) {
                AppendCsvField(text, subItems.next());
            }
        }
        text += "\r\n";
        out.partDone();
    }
}

std::vector<std::size_t> RowsCsvLoses(const RowSource& rows)
{
    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        if (row.subItemCount() != CsvSubItems || row.imageIndex() != -1) {
            lost.push_back(i + 1);
        }
    }
    return lost;
}

void ExportJson(const RowSource& rows, TextOutput& out)
{
    std::string& text = out.text();
    text += '[';
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        text += i == 0 ? "\n  {\"caption\": " : ",\n  {\"caption\": ";
        AppendJsonCp1251(text, row.caption());
        text += ", \"subItems\": [";
        RowView::SubItems subItems = row.subItems();
        for (std::size_t n = 0; n < row.subItemCount(); ++n) {
            if (n > 0) {
                text += ", ";
            }
            AppendJsonCp1251(text, subItems.next());
        }
        text += "], \"imageIndex\": ";
        AppendNumber(text, row.imageIndex());
        text += '}';
        out.partDone();
    }
    text += rows.rowCount() == 0 ? "]\n" : "\n]\n";
}
