#include "ledger/RowExport.h"

#include "ledger/Cp1251.h"
#include "ledger/JsonText.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::size_t CsvSubItems = 4;

// Rows kept as StatRows, read through the accessors of a ListIndex, so that one writer serves
// both.
class StatRowList
{
public:
    explicit StatRowList(const std::vector<StatRow>& rows) : rows_(rows) {}

    std::size_t rowCount() const { return rows_.size(); }
    std::string_view caption(std::size_t row) const { return rows_[row].caption; }
    std::size_t subItemCount(std::size_t row) const { return rows_[row].subItems.size(); }
    std::string_view subItem(std::size_t row, std::size_t subItem) const
    {
        return subItem < subItemCount(row) ? std::string_view(rows_[row].subItems[subItem])
                                           : std::string_view();
    }
    std::int32_t imageIndex(std::size_t row) const { return rows_[row].imageIndex; }

private:
    const std::vector<StatRow>& rows_;
};

std::string CsvField(std::string_view bytes)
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

template <typename Rows>
std::string CsvOf(const Rows& rows)
{
    std::string out = std::string(CsvHeader) + "\r\n";
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        out += CsvField(rows.caption(row));
        // Sub-items the row does not have are empty.
        for (std::size_t i = 0; i < CsvSubItems; ++i) {
            out += ',';
            out += CsvField(rows.subItem(row, i));
        }
        out += "\r\n";
    }
    return out;
}

template <typename Rows>
std::vector<std::size_t> LostInCsv(const Rows& rows)
{
    std::vector<std::size_t> lost;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        if (rows.subItemCount(row) != CsvSubItems || rows.imageIndex(row) != -1) {
            lost.push_back(row + 1);
        }
    }
    return lost;
}

template <typename Rows>
std::string JsonOf(const Rows& rows)
{
    if (rows.rowCount() == 0) {
        return "[]\n";
    }
    std::string out = "[\n";
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        out += "  {\"caption\": ";
        AppendJsonString(out, Cp1251ToUtf8(rows.caption(row)));
        out += ", \"subItems\": [";
        for (std::size_t i = 0; i < rows.subItemCount(row); ++i) {
            if (i > 0) {
                out += ", ";
            }
            AppendJsonString(out, Cp1251ToUtf8(rows.subItem(row, i)));
        }
        out += "], \"imageIndex\": " + std::to_string(rows.imageIndex(row)) + "}";
        out += row + 1 < rows.rowCount() ? ",\n" : "\n";
    }
    return out + "]\n";
}

} // namespace

std::string ExportCsv(const std::vector<StatRow>& rows)
{
    return CsvOf(StatRowList(rows));
}

template <std::same_as<ListIndex> Index>
std::string ExportCsv(const Index& index)
{
    return CsvOf(index);
}
template std::string ExportCsv(const ListIndex& index);

std::vector<std::size_t> RowsCsvLoses(const std::vector<StatRow>& rows)
{
    return LostInCsv(StatRowList(rows));
}

template <std::same_as<ListIndex> Index>
std::vector<std::size_t> RowsCsvLoses(const Index& index)
{
    return LostInCsv(index);
}
template std::vector<std::size_t> RowsCsvLoses(const ListIndex& index);

std::string ExportJson(const std::vector<StatRow>& rows)
{
    return JsonOf(StatRowList(rows));
}

template <std::same_as<ListIndex> Index>
std::string ExportJson(const Index& index)
{
    return JsonOf(index);
}
template std::string ExportJson(const ListIndex& index);
