#include "ledger/RowExport.h"

#include "statfile/ListIndex.h"
#include "statfile/StatRowSource.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A quote, a comma, a line break and Cyrillic ("Сеть" in Windows-1251), and a plain row.
const std::vector<StatRow> Awkward = {
    connectionRow("say \"hi\"", "a,b", "line\nbreak", "\xD1\xE5\xF2\xFC", "cr\r\nlf"),
    connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534"),
};

std::string csvOf(const RowSource& rows)
{
    TextOutput out;
    exportCsv(rows, out);
    return out.text();
}

std::string jsonOf(const RowSource& rows)
{
    TextOutput out;
    exportJson(rows, out);
    return out.text();
}

std::string csvOf(const std::vector<StatRow>& rows)
{
    return csvOf(StatRowSource(rows));
}

std::string jsonOf(const std::vector<StatRow>& rows)
{
    return jsonOf(StatRowSource(rows));
}

} // namespace

TEST(ExportCsv, QuotesWhatNeedsItAndWritesUtf8)
{
    EXPECT_EQ(csvOf(Awkward), "connect,online,disconnect,payment,traffic\r\n"
                              "\"say \"\"hi\"\"\",\"a,b\",\"line\nbreak\",Сеть,\"cr\r\nlf\"\r\n"
                              "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,1534\r\n");
    EXPECT_EQ(csvOf(std::vector<StatRow>{}), "connect,online,disconnect,payment,traffic\r\n");
}

TEST(ExportCsv, RowsOfOtherShapesAreCutToFiveFieldsAndNamed)
{
    const std::vector<StatRow> rows = {
        StatRow{"a", {"b"}, -1},
        StatRow{"a", {"1", "2", "3", "4", "5"}, -1},
        Awkward[1],
        StatRow{"a", {"1", "2", "3", "4"}, 7},
    };
    EXPECT_EQ(csvOf(rows), "connect,online,disconnect,payment,traffic\r\n"
                           "a,b,,,\r\n"
                           "a,1,2,3,4\r\n" +
                               csvOf(std::vector<StatRow>{Awkward[1]}).substr(43) +
                               "a,1,2,3,4\r\n");
    EXPECT_EQ(rowsCsvLoses(StatRowSource(rows)), (std::vector<std::size_t>{1, 2, 4}));
}

TEST(ExportJson, KeepsEveryRowWithEscapes)
{
    const std::vector<StatRow> rows = {
        Awkward[0],
        StatRow{"tab\there\x98\x01\\", {}, 2147483647},
        StatRow{"", {"", "x"}, -2147483647 - 1},
    };
    EXPECT_EQ(jsonOf(rows),
              "[\n"
              "  {\"caption\": \"say \\\"hi\\\"\", \"subItems\": [\"a,b\", \"line\\nbreak\", "
              "\"Сеть\", \"cr\\r\\nlf\"], \"imageIndex\": -1},\n"
              "  {\"caption\": \"tab\\there\\u0098\\u0001\\\\\", \"subItems\": [], "
              "\"imageIndex\": 2147483647},\n"
              "  {\"caption\": \"\", \"subItems\": [\"\", \"x\"], \"imageIndex\": -2147483648}\n"
              "]\n");
    EXPECT_EQ(jsonOf(std::vector<StatRow>{}), "[]\n");
}

TEST(Export, AListIndexOverTheFileExportsAsItsRows)
{
    const std::vector<StatRow> rows = {
        Awkward[0],
        Awkward[1],
        StatRow{"a", {"b"}, -1},
        StatRow{"tab\there\x98\x01\\", {}, 2147483647},
        StatRow{"a", {"1", "2", "3", "4", "5"}, 7},
    };
    for (const std::vector<StatRow>& list : {rows, std::vector<StatRow>{}}) {
        SCOPED_TRACE(list.size());
        const std::string bytes = WriteListFile(list).bytes;
        const ListIndexResult read = ReadListIndex(bytes);
        ASSERT_EQ(read.error, ListFileError::None);
        EXPECT_EQ(csvOf(read.index), csvOf(list));
        EXPECT_EQ(jsonOf(read.index), jsonOf(list));
        EXPECT_EQ(rowsCsvLoses(read.index), rowsCsvLoses(StatRowSource(list)));
    }
}

// To a stream the text goes in pieces of bounded size, never held whole; together they are the
// same text.
TEST(Export, ToADrainInPiecesThatMakeTheWholeText)
{
    const std::vector<StatRow> rows = connectionRows(20000);
    for (const auto exporter : {&exportCsv, &exportJson}) {
        TextOutput whole;
        exporter(StatRowSource(rows), whole);
        ASSERT_TRUE(whole.finish());

        std::vector<std::string> pieces;
        TextOutput streamed([&](std::string_view piece) {
            pieces.emplace_back(piece);
            return true;
        });
        exporter(StatRowSource(rows), streamed);
        EXPECT_TRUE(streamed.finish());
        ASSERT_GT(pieces.size(), 2u);
        std::string joined;
        for (const std::string& piece : pieces) {
            EXPECT_LT(piece.size(), std::size_t{300} << 10);
            joined += piece;
        }
        EXPECT_EQ(joined, whole.text());
        EXPECT_TRUE(streamed.text().empty());

        // A piece that cannot be delivered fails the export, and nothing more is asked.
        int asked = 0;
        TextOutput refused([&](std::string_view) {
            ++asked;
            return false;
        });
        exporter(StatRowSource(rows), refused);
        EXPECT_FALSE(refused.finish());
        EXPECT_EQ(asked, 1);
    }
}

// Texts are tested eight bytes at a time for what needs quoting, escaping or converting: a byte
// that does is found in every place of a word and of the rest.
TEST(Export, FindsWhatNeedsDoingAnywhereInAText)
{
    const struct
    {
        char byte;
        std::string csv;  // the field, when that byte is the only other one among 'a's
        std::string json; // the string's content, likewise
    } cases[] = {
        {',', "\"a,a\"", "a,a"},
        {'"', "\"a\"\"a\"", "a\\\"a"},
        {'\r', "\"a\ra\"", "a\\ra"},
        {'\n', "\"a\na\"", "a\\na"},
        {'\\', "a\\a", "a\\\\a"},
        {'\x01',
         "a\x01"
         "a",
         "a\\u0001a"},
        {'\x1F',
         "a\x1F"
         "a",
         "a\\u001Fa"},
        {'\x7F',
         "a\x7F"
         "a",
         "a\\u007Fa"},
        {'\x98',
         "a\xC2\x98"
         "a",
         "a\\u0098a"},
        {'\xC0', "aАa", "aАa"},
    };
    for (const auto& c : cases) {
        for (std::size_t at = 0; at < 17; ++at) {
            SCOPED_TRACE(std::to_string(static_cast<unsigned char>(c.byte)) + " at " +
                         std::to_string(at));
            std::string text(17, 'a');
            text[at] = c.byte;
            const auto around = [&](const std::string& middle) {
                // The 'a's before and after the byte, around its form.
                return std::string(at, 'a') + middle.substr(1, middle.size() - 2) +
                       std::string(16 - at, 'a');
            };
            const std::vector<StatRow> row = {StatRow{text, {}, -1}};
            const std::string csvField =
                c.csv.front() == '"' ? "\"" + around(c.csv.substr(1, c.csv.size() - 2)) + "\""
                                     : around(c.csv);
            EXPECT_EQ(csvOf(row), std::string(CsvHeader) + "\r\n" + csvField + ",,,,\r\n");
            EXPECT_EQ(jsonOf(row), "[\n  {\"caption\": \"" + around(c.json) +
                                       "\", \"subItems\": [], \"imageIndex\": -1}\n]\n");
        }
    }
}
