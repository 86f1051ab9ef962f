#include "ledger/JsonImport.h"

#include "ledger/RowExport.h"
#include "statfile/StatRowSource.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> refusalsOf(const RowImport& import)
{
    std::vector<std::string> lines;
    for (const ImportRefusal& refusal : import.refusals.shown())
        lines.push_back(import.refusalLine(refusal));
    return lines;
}

const std::string Record = R"({"caption": "a", "subItems": ["b"], "imageIndex": -1})";

} // namespace

TEST(ImportJson, TakesBackWhatExportWroteAndTheSameRecordsWrittenOtherwise)
{
    const std::vector<StatRow> rows = {
        connectionRow("07.03.2004  21:05:09", "02:30:00",
                      "a \"quoted\"\r\n\t\\ \x98 \xD1\xE5\xF2\xFC"),
        StatRow{"", {}, 7},
        StatRow{"x", {"", "y"}, -2147483647 - 1},
    };
    TextOutput exported;
    exportJson(StatRowSource(rows), exported);
    const RowImport back = importJson(exported.text());
    EXPECT_EQ(refusalsOf(back), std::vector<std::string>{});
    EXPECT_EQ(back.listBytes, WriteListFile(rows).bytes);
    EXPECT_EQ(back.rowCount, rows.size());

    // Keys in any order, any white space, escapes where plain characters would do, numbers
    // written otherwise, a surrogate pair.
    const RowImport other = importJson(
        "\r\n[ {\"imageIndex\":7.0,\"subItems\":[ ],\"caption\":\"\"} ,\n"
        "{ \"subItems\" : [\"\\u0078\\/\", \"\\ud83d\\ude00\"] , \"caption\" : \"\\u0410\", "
        "\"imageIndex\" : -1e0 } ]\t");
    EXPECT_EQ(refusalsOf(other),
              std::vector<std::string>{"запись 2: «subItems» 2: знака «😀» (U+1F600) нет в "
                                       "кодировке Windows-1251"});
    const RowImport plain =
        importJson(R"([{"imageIndex":7.0,"subItems":[ ],"caption":""}, {"subItems": ["\u0078\/"],)"
                   R"( "caption": "\u0410", "imageIndex": -1e0}])");
    EXPECT_EQ(refusalsOf(plain), std::vector<std::string>{});
    EXPECT_EQ(plain.listBytes, WriteListFile({{"", {}, 7}, {"\xC0", {"x/"}, -1}}).bytes);
}

// Text that is not JSON is refused with where and why, the place counted in lines and
// characters from 1.
TEST(ImportJson, RefusesTextThatIsNotJsonWithItsPlace)
{
    const std::pair<std::string, std::string> cases[] = {
        {"[" + Record, "строка 1, знак 55: не JSON: массив не закрыт"},
        {"[" + Record + " " + Record + "]", "строка 1, знак 56: не JSON: нет запятой между "
                                            "элементами массива"},
        {"[" + Record + ",]", "строка 1, знак 56: не JSON: не значение JSON"},
        {"[" + Record + "] x", "строка 1, знак 57: не JSON: лишнее после конца документа"},
        {"[{\"caption\" \"a\"}]", "строка 1, знак 13: не JSON: нет двоеточия после ключа"},
        {"[{\"caption\": \"a}]", "строка 1, знак 18: не JSON: строка не закрыта"},
        {"[{\"caption\": \"a\\x\"}]", "строка 1, знак 16: не JSON: неверная экранирующая "
                                      "последовательность"},
        {"[{\"caption\": \"\\u12\"}]", "строка 1, знак 15: не JSON: неверная экранирующая "
                                       "последовательность"},
        {"[{\"caption\": \"a\tb\"}]", "строка 1, знак 16: не JSON: управляющий знак в строке "
                                      "без экранирования"},
        {"[{\"caption\": \"\xC3\x28\"}]", "строка 1, знак 14: не JSON: строка не в UTF-8"},
        {"[{\"imageIndex\": 01}]", "строка 1, знак 18: не JSON: нет запятой между членами "
                                   "объекта"},
        {"[{\"imageIndex\": -}]", "строка 1, знак 18: не JSON: неверное число"},
        {"[{\"imageIndex\": tru}]", "строка 1, знак 17: не JSON: не значение JSON"},
        {"[\n  {\"caption\": \"Сеть\",\n   x}]", "строка 3, знак 4: не JSON: нет ключа в кавычках"},
        {"{}", "не массив записей"},
    };
    for (const auto& [json, refusal] : cases) {
        SCOPED_TRACE(json);
        const RowImport import = importJson(json);
        ASSERT_FALSE(import.refusals.empty());
        EXPECT_EQ(refusalsOf(import).front(), refusal);
        EXPECT_TRUE(import.listBytes.empty());
    }
}

// Only the form exportJson writes is taken; other values, however nested, are read past without
// recursion.
TEST(ImportJson, RefusesWhatIsNotTheExportsForm)
{
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    std::string cyrillicKey;
    for (int i = 0; i < 50; ++i)
        cyrillicKey += "ж";
    const RowImport import =
        importJson("[" + Record +
                   ", 5, {\"caption\": 1, \"subItems\": {}, \"imageIndex\": \"0\"},\n"
                   "{\"caption\": \"a\", \"subItems\": [\"b\"], \"imageIndex\": -1, \"extra\": " +
                   deep + "},\n {\"" + cyrillicKey + "\": null},\n" +
                   "{\"caption\": \"a\", \"subItems\": [1, \"b\"], \"imageIndex\": -1}]");
    std::string cut;
    for (int i = 0; i < 40; ++i)
        cut += "ж";
    EXPECT_EQ(refusalsOf(import),
              (std::vector<std::string>{
                  "запись 2: не объект",
                  "запись 3: «caption» не строка",
                  "запись 3: «subItems» не массив строк",
                  "запись 3: «imageIndex» не целое от -2147483648 до "
                  "2147483647",
                  "запись 4: ключ «extra» не из записи (caption, subItems, "
                  "imageIndex)",
                  "запись 5: ключ «" + cut + "…» не из записи (caption, subItems, imageIndex)",
                  "запись 5: «caption» не строка",
                  "запись 5: «subItems» не массив строк",
                  "запись 5: «imageIndex» не целое от -2147483648 до "
                  "2147483647",
                  "запись 6: «subItems» 1 не строка",
              }));
}

// A record refused for many reasons shows ten and counts the rest; after a hundred refused
// records the rest are counted only.
TEST(ImportJson, KeepsTheRefusalsShort)
{
    std::string manyBad = "[{\"caption\": \"a\", \"imageIndex\": -1, \"subItems\": [";
    for (int i = 0; i < 25; ++i)
        manyBad += i == 0 ? "1" : ", 1";
    manyBad += "]}]";
    const RowImport one = importJson(manyBad);
    const std::vector<std::string> lines = refusalsOf(one);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "запись 1: «subItems» 1 не строка");
    EXPECT_EQ(lines[9], "запись 1: «subItems» 10 не строка");
    EXPECT_EQ(lines[10], "запись 1: ещё причин: 15");
    EXPECT_EQ(one.unshownLine(), "");

    std::string records = "[";
    for (int i = 0; i < 250; ++i)
        records += (i == 0 ? "" : ",") + Record + (i % 2 ? "" : ", 5");
    records += "]";
    const RowImport many = importJson(records);
    EXPECT_EQ(many.refusals.shown().size(), 100u);
    EXPECT_EQ(refusalsOf(many).back(), "запись 299: не объект");
    EXPECT_EQ(many.unshownLine(), "ещё записей с отказом: 25");
}
