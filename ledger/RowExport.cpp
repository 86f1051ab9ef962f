#include "ledger/RowExport.h"

#include "ledger/ByteScan.h"
#include "ledger/Cp1251.h"
#include "ledger/JsonText.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t CsvSubItems = 4;

// What a byte of a text asks of a CSV field: nothing, quotes around the field (a separator or
// a line break), quotes and itself doubled (a quote), or its UTF-8 form (above ASCII).
enum CsvByte : unsigned char
{
    Plain,
    Quoted,
    Doubled,
    Converted
};

constexpr std::array<CsvByte, 256> makeCsvBytes()
{
    std::array<CsvByte, 256> kinds{};
    for (unsigned byte = 0x80; byte < 256; ++byte)
        kinds[byte] = Converted;
    // ASCII, so the same bytes in Windows-1251.
    kinds[','] = kinds['\r'] = kinds['\n'] = Quoted;
    kinds['"'] = Doubled;
    return kinds;
}

constexpr std::array<CsvByte, 256> CsvBytes = makeCsvBytes();

CsvByte kindOf(char ch)
{
    return CsvBytes[static_cast<unsigned char>(ch)];
}

// Appends the UTF-8 form, quotes doubled when `quoted`.
void appendCsvText(std::string& out, std::string_view bytes, bool quoted)
{
    std::size_t run = 0; // start of the bytes that go over as they are
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const CsvByte kind = kindOf(bytes[i]);
        if (kind == Plain || kind == Quoted || (kind == Doubled && !quoted))
            continue;
        out.append(bytes.substr(run, i - run));
        out.append(kind == Doubled ? std::string_view("\"\"")
                                   : cp1251ByteAsUtf8(static_cast<unsigned char>(bytes[i])));
        run = i + 1;
    }
    out.append(bytes.substr(run));
}

void appendCsvField(std::string& out, std::string_view bytes)
{
    // Most texts are plain ASCII and go over whole.
    if (ByteScan::plainForCsv(bytes)) {
        out.append(bytes);
        return;
    }
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size() && !quoted; ++i)
        quoted = kindOf(bytes[i]) == Quoted || kindOf(bytes[i]) == Doubled;
    if (!quoted) {
        appendCsvText(out, bytes, false);
        return;
    }
    out += '"';
    appendCsvText(out, bytes, true);
    out += '"';
}

void appendNumber(std::string& out, std::int32_t value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

void exportCsv(const RowSource& rows, TextOutput& out)
{
    std::string& text = out.text();
    text += CsvHeader;
    text += "\r\n";
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        appendCsvField(text, row.caption());
        RowView::SubItems subItems = row.subItems();
        // Sub-items the row does not have are empty.
        for (std::size_t n = 0; n < CsvSubItems; ++n) {
            text += ',';
            if (n < row.subItemCount())
                appendCsvField(text, subItems.next());
        }
        text += "\r\n";
        out.partDone();
    }
}

std::vector<std::size_t> rowsCsvLoses(const RowSource& rows)
{
    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        if (row.subItemCount() != CsvSubItems || row.imageIndex() != -1)
            lost.push_back(i + 1);
    }
    return lost;
}

void exportJson(const RowSource& rows, TextOutput& out)
{
    std::string& text = out.text();
    text += '[';
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        text += i == 0 ? "\n  {\"caption\": " : ",\n  {\"caption\": ";
        appendJsonCp1251(text, row.caption());
        text += ", \"subItems\": [";
        RowView::SubItems subItems = row.subItems();
        for (std::size_t n = 0; n < row.subItemCount(); ++n) {
            if (n > 0)
                text += ", ";
            appendJsonCp1251(text, subItems.next());
        }
        text += "], \"imageIndex\": ";
        appendNumber(text, row.imageIndex());
        text += '}';
        out.partDone();
    }
    text += rows.rowCount() == 0 ? "]\n" : "\n]\n";
}
