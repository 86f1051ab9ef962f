#include "statfile/ListFile.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

struct RowsCase
{
    const char* name;
    std::vector<StatRow> rows;
};

void PrintTo(const RowsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ListFileRoundTrip : public testing::TestWithParam<RowsCase>
{
};

TEST_P(ListFileRoundTrip, ReadsTheRowsAndWritesTheSameBytes)
{
    const std::string file = ListFileBytes::Of(GetParam().rows);
    const ReadResult read = ReadListFile(file);
    ASSERT_EQ(read.error, ListFileError::None);
    EXPECT_EQ(read.rows, GetParam().rows);

    const WriteResult written = WriteListFile(read.rows);
    EXPECT_EQ(written.error, ListFileError::None);
    EXPECT_EQ(written.bytes, file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ListFileRoundTrip,
    testing::Values(
        RowsCase{"NoSubItems", {StatRow{"only caption", {}, -1}}},
        RowsCase{"ThreeSubItems", {StatRow{"c", {"1", "2", "3"}, -1}}},
        RowsCase{"FiveSubItems", {StatRow{"c", {"1", "2", "3", "4", "5"}, -1}}},
        RowsCase{"MixedCounts",
                 {StatRow{"a", {}, -1}, StatRow{"b", {"1", "2", "3", "4", "5"}, -1},
                  StatRow{"c", {"x", "", "z"}, -1}}},
        RowsCase{"ImageIndexes",
                 {StatRow{"seven", {}, 7}, StatRow{"zero", {}, 0}, StatRow{"min", {}, INT_MIN},
                  StatRow{"max", {}, INT_MAX}, StatRow{"minus two", {}, -2}}},
        // Cyrillic 1251 bytes, and lengths whose bytes are above 0x7F or need the high byte.
        RowsCase{"HighBytesAndLongTexts",
                 {StatRow{"\xCF\xEE\xE4\xEA\xEB\xFE\xF7\xE5\xED\xEE"s,
                          {std::string(200, '\xFF'), std::string(0x1234, 'q'), ""},
                          -1}}},
        RowsCase{"EditorRows", connectionRows(3)}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ListFileRoundTrip, FullListOfEditorRows)
{
    const std::vector<StatRow> rows = connectionRows(65535);
    const std::string file = ListFileBytes::Of(rows);

    const ReadResult read = ReadListFile(file);
    ASSERT_EQ(read.error, ListFileError::None);
    EXPECT_EQ(read.rows, rows);
    EXPECT_EQ(WriteListFile(read.rows).bytes, file);
}

} // namespace
