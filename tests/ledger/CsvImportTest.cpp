#include "ledger/CsvImport.h"

#include "ledger/RowExport.h"
#include "statfile/StatRowSource.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string Header = "connect,online,disconnect,payment,traffic\r\n";
const std::string GoodLine = "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,1534";

std::vector<std::string> refusalsOf(const RowImport& import)
{
    std::vector<std::string> lines;
    for (const ImportRefusal& refusal : import.refusals.shown())
        lines.push_back(std::to_string(refusal.place) + ": " + refusal.reason);
    return lines;
}

// The rows of the statistics file an import made.
std::vector<StatRow> rowsOf(const RowImport& import)
{
    const ReadResult read = ReadListFile(import.listBytes);
    EXPECT_EQ(read.error, ListFileError::None);
    EXPECT_EQ(read.rows.size(), import.rowCount);
    return read.rows;
}

std::string csvOf(const std::vector<StatRow>& rows)
{
    TextOutput out;
    exportCsv(StatRowSource(rows), out);
    return out.text();
}

} // namespace

TEST(ImportCsv, TakesBackWhatExportWrote)
{
    const std::vector<StatRow> rows = {
        connectionRow("07.03.2004  21:05:09", "02:30:00", "a \"quoted\", line\r\nand\nmore", "5.5",
                      "0"),
        connectionRow("29.02.2004  23:59:59", "123:04:59", "\xD1\xE5\xF2\xFC \x98", "0012.50",
                      "999999"),
    };
    const RowImport import = importCsv(csvOf(rows));
    EXPECT_EQ(refusalsOf(import), std::vector<std::string>{});
    EXPECT_EQ(rowsOf(import), rows);
}

TEST(ImportCsv, AcceptsWhatSpreadsheetsWrite)
{
    // A byte-order mark, LF line ends, quotes around plain fields, an empty line, no last line end.
    const std::string text = "\xEF\xBB\xBF"
                             "connect,online,disconnect,payment,traffic\n" +
                             GoodLine + "\n\n\"01.03.2004  08:00:00\",\"00:10:00\",,\"1\",\"42\"";
    const RowImport import = importCsv(text);
    EXPECT_EQ(refusalsOf(import), std::vector<std::string>{});
    const std::vector<StatRow> rows = rowsOf(import);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].subItems, (std::vector<std::string>{"00:10:00", "", "1", "42"}));
}

TEST(ImportCsv, RefusesLinesWithTheirPhysicalNumberAndReason)
{
    const std::string text =
        Header +                                                           // 1
        GoodLine + "\r\n" +                                                // 2
        "\"07.03.2004  21:05:09\",02:30:00,\"two\nlines\",1.00,1\r\n" +    // 3-4
        "31.04.2004  10:00:00,00:10:00,,1.00,1\r\n" +                      // 5
        "07.03.2004  21:05:09,01:60:00,,1.234,1e3\r\n" +                   // 6
        "a,b,c\r\n" +                                                      // 7
        "a,b\"c,d,e,f\r\n" +                                               // 8
        "\"a\"b,c,d,e,f\r\n" +                                             // 9
        "中,00:10:00,,1.00,1\r\n" +                                        // 10
        "07.03.2004 21:05:09,0:10,,,\r\n" +                                // 11
        GoodLine + "\r\n" +                                                // 12
        std::string("07.03.2004  21:05:09,02:30:00,a\0b,1.00,1\r\n", 42) + // 13
        "\"never closed,x\r\n";                                            // 14
    const RowImport import = importCsv(text);
    EXPECT_EQ(
        refusalsOf(import),
        (std::vector<std::string>{
            "5: В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 30.",
            "6: В \"Время в сети\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59.",
            "6: поле «Оплата»: «1.234» не сумма, которую держит поле (до 4 цифр, точка, до 2 цифр)",
            "6: поле «Трафик (кБ)»: «1e3» не число, которое держит поле (до 6 цифр)",
            "7: полей 3, а нужно 5",
            "8: кавычка внутри поля без кавычек",
            "9: после закрывающей кавычки нет запятой или конца строки",
            "10: поле «Подключено»: знака «中» (U+4E2D) нет в кодировке Windows-1251",
            "11: поле «Подключено»: «07.03.2004 21:05:09» не дата и время вида «07.03.2004  "
            "21:05:09»",
            "11: поле «Время в сети»: «0:10» не время вида «05:30:00»",
            "11: поле «Оплата» пусто",
            "11: поле «Трафик (кБ)» пусто",
            "13: поле «Отключено»: знак U+0000: файл статистики обрывает текст на нём",
            "14: кавычка не закрыта до конца файла",
        }));
    EXPECT_TRUE(import.listBytes.empty()); // nothing is written once anything is refused
}

TEST(ImportCsv, NeedsTheHeaderAndAtMostTheFormatsRows)
{
    const std::string headers[] = {"", "connect,online,disconnect,payment\r\n",
                                   "Connect,online,disconnect,payment,traffic\r\n", "LVF\x01\x00"};
    for (const std::string& header : headers) {
        SCOPED_TRACE(header);
        EXPECT_EQ(refusalsOf(importCsv(header + GoodLine)),
                  std::vector<std::string>{
                      "1: первая строка не заголовок «connect,online,disconnect,payment,traffic»"});
    }

    std::string many = Header;
    for (int i = 0; i < 65536; ++i)
        many += GoodLine + "\r\n";
    EXPECT_EQ(refusalsOf(importCsv(many)),
              std::vector<std::string>{"0: строк 65536, а файл статистики держит не больше 65535"});
    many.resize(many.size() - GoodLine.size() - 2);
    EXPECT_TRUE(importCsv(many).refusals.empty());
}

// A refusal quotes a text by its first 40 characters; after a hundred refused lines the rest
// are only counted.
TEST(ImportCsv, KeepsTheRefusalsShort)
{
    const std::string goodStart = "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,";
    std::string text = Header;
    for (int i = 0; i < 150; ++i)
        text += goodStart + std::string(1000, '7') + "\r\n";
    const RowImport import = importCsv(text);
    const std::vector<ImportRefusal>& shown = import.refusals.shown();
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.back().place, 101u);
    for (const ImportRefusal& refusal : shown) {
        EXPECT_EQ(refusal.reason, "поле «Трафик (кБ)»: «" + std::string(40, '7') +
                                      "…» не число, которое держит поле (до 6 цифр)");
    }
    EXPECT_EQ(import.unshownLine(), "ещё строк с отказом: 50");
}

// Rows go straight into the statistics file as they are read: no list of rows is built.
TEST(ImportCsv, HoldsLittleMoreThanTheFileItMakes)
{
    TextOutput csv;
    const std::vector<StatRow> rows = connectionRows(20000);
    exportCsv(StatRowSource(rows), csv);
    std::size_t allocated = 0;
    RowImport import;
    {
        const AllocationWatch watch;
        import = importCsv(csv.text());
        allocated = watch.total();
    }
    EXPECT_EQ(import.rowCount, rows.size());
    EXPECT_LT(allocated, 2 * csv.text().size());
}
