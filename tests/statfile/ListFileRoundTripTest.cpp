#include "FileBytes.h"
#include "StatRowTesting.h"
#include "statfile/ListFile.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

// Encodes rows with the test's own field builder, independent of the writer under test.
std::string encode(const std::vector<StatRow>& rows)
{
    FileBytes file;
    file.raw("LVF").u16(static_cast<unsigned>(rows.size()));
    for (const StatRow& row : rows) {
        file.row(static_cast<unsigned>(row.subItems.size()), row.imageIndex, row.caption);
        for (const std::string& text : row.subItems)
            file.text(text);
    }
    return file.str();
}

StatRow editorRow(int n)
{
    const std::string dd = (n % 28 < 9 ? "0" : "") + std::to_string(n % 28 + 1);
    return StatRow{dd + ".03.2004  21:05:09",
                   {"00:12:34", dd + ".03.2004  21:17:43", "0001.50", std::to_string(n)},
                   -1};
}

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
    const std::string file = encode(GetParam().rows);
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
        RowsCase{"EditorRows", {editorRow(0), editorRow(1), editorRow(2)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListFileRoundTrip, FullListOfEditorRows)
{
    std::vector<StatRow> rows;
    for (int n = 0; n < 65535; ++n)
        rows.push_back(editorRow(n));
    const std::string file = encode(rows);

    const ReadResult read = ReadListFile(file);
    ASSERT_EQ(read.error, ListFileError::None);
    EXPECT_EQ(read.rows, rows);
    EXPECT_EQ(WriteListFile(read.rows).bytes, file);
}

} // namespace
