#include "ledger/RowExport.h"

#include "statfile/ListIndex.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A quote, a comma, a line break and Cyrillic ("Сеть" in Windows-1251), and a plain row.
const std::vector<StatRow> Awkward = {
    ConnectionRow("say \"hi\"", "a,b", "line\nbreak", "\xD1\xE5\xF2\xFC", "cr\r\nlf"),
    ConnectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534"),
};

} // namespace

TEST(ExportCsv, QuotesWhatNeedsItAndWritesUtf8)
{
    EXPECT_EQ(ExportCsv(Awkward),
              "connect,online,disconnect,payment,traffic\r\n"
              "\"say \"\"hi\"\"\",\"a,b\",\"line\nbreak\",Сеть,\"cr\r\nlf\"\r\n"
              "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,1534\r\n");
    EXPECT_EQ(ExportCsv({}), "connect,online,disconnect,payment,traffic\r\n");
}

TEST(ExportCsv, RowsOfOtherShapesAreCutToFiveFieldsAndNamed)
{
    const std::vector<StatRow> rows = {
        StatRow{"a", {"b"}, -1},
        StatRow{"a", {"1", "2", "3", "4", "5"}, -1},
        Awkward[1],
        StatRow{"a", {"1", "2", "3", "4"}, 7},
    };
    EXPECT_EQ(ExportCsv(rows), "connect,online,disconnect,payment,traffic\r\n"
                               "a,b,,,\r\n"
                               "a,1,2,3,4\r\n" +
                                   ExportCsv({Awkward[1]}).substr(43) + "a,1,2,3,4\r\n");
    EXPECT_EQ(RowsCsvLoses(rows), (std::vector<std::size_t>{1, 2, 4}));
}

TEST(ExportJson, KeepsEveryRowWithEscapes)
{
    const std::vector<StatRow> rows = {
        Awkward[0],
        StatRow{"tab\there\x98\x01\\", {}, 2147483647},
        StatRow{"", {"", "x"}, -2147483647 - 1},
    };
    EXPECT_EQ(ExportJson(rows),
              "[\n"
              "  {\"caption\": \"say \\\"hi\\\"\", \"subItems\": [\"a,b\", \"line\\nbreak\", "
              "\"Сеть\", \"cr\\r\\nlf\"], \"imageIndex\": -1},\n"
              "  {\"caption\": \"tab\\there\\u0098\\u0001\\\\\", \"subItems\": [], "
              "\"imageIndex\": 2147483647},\n"
              "  {\"caption\": \"\", \"subItems\": [\"\", \"x\"], \"imageIndex\": -2147483648}\n"
              "]\n");
    EXPECT_EQ(ExportJson({}), "[]\n");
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
        EXPECT_EQ(ExportCsv(read.index), ExportCsv(list));
        EXPECT_EQ(ExportJson(read.index), ExportJson(list));
        EXPECT_EQ(RowsCsvLoses(read.index), RowsCsvLoses(list));
    }
}
