#include "ledger/ListFileCheck.h"

#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>

TEST(CheckListFile, SaysWhereAFileIsCutAndWhatIsNotAListFile)
{
    const StatRow row =
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534");
    const std::string three = WriteListFile({row, row, row}).bytes; // 5 + 3 × 73 bytes
    ASSERT_EQ(three.size(), 224u);
    struct Case
    {
        std::string bytes;
        std::string problem;
    };
    const Case cases[] = {
        {"LVF", ""},
        {three, ""},
        {three + "trailing", ""},
        {"", "не файл статистики: не начинается с «LVF»"},
        {"lvf\x00\x00", "не файл статистики: не начинается с «LVF»"},
        {"LVF\x01", "обрывается на байте 4: число строк не полно"},
        {three.substr(0, 5), "обрывается на байте 5: строка 1 из 3 не полна"},
        {three.substr(0, 77), "обрывается на байте 77: строка 1 из 3 не полна"},
        {three.substr(0, 78), "обрывается на байте 78: строка 2 из 3 не полна"},
        {three.substr(0, 223), "обрывается на байте 223: строка 3 из 3 не полна"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        EXPECT_EQ(listFileProblem(checkListFile(c.bytes)), c.problem);
    }
}
