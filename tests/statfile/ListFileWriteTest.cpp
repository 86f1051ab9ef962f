#include "statfile/ListFile.h"
#include "tests/support/StatRows.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

void expectSameBytes(const std::string& actual, const std::string& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(actual[i]), static_cast<unsigned char>(expected[i]))
            << "at offset " << i;
}

TEST(ListFileWrite, EmptyListIsSignatureAndZeroCount)
{
    const WriteResult written = WriteListFile({});
    EXPECT_EQ(written.error, ListFileError::None);
    expectSameBytes(written.bytes, "LVF\x00\x00"s);
}

TEST(ListFileWrite, EditorRowIsLaidOutFieldByField)
{
    const StatRow row{
        "00.00.0000  00:00:00", {"00:00:00", "00.00.0000  00:00:00", "0000.00", "000000"}, -1};
    // Separate literals keep the hex escapes from swallowing the digits that follow.
    const std::string expected = "LVF"s + "\x01\x00"s + "\x04\x00"s + "\xFF\xFF\xFF\xFF"s +
                                 "\x14\x00"s + "00.00.0000  00:00:00"s + "\x08\x00"s + "00:00:00"s +
                                 "\x14\x00"s + "00.00.0000  00:00:00"s + "\x07\x00"s + "0000.00"s +
                                 "\x06\x00"s + "000000"s;
    ASSERT_EQ(expected.size(), 82u);

    const WriteResult written = WriteListFile({row});
    EXPECT_EQ(written.error, ListFileError::None);
    expectSameBytes(written.bytes, expected);
}

TEST(ListFileWrite, TextsAndIndexAreStoredAsGiven)
{
    // Zero and high bytes pass through unchanged; the index is two's complement, low byte first.
    const StatRow row{"A\0B"s, {"\xC0\xFF"s}, 0x12345678};
    const WriteResult written = WriteListFile({row});
    EXPECT_EQ(written.error, ListFileError::None);
    expectSameBytes(written.bytes, "LVF"s + "\x01\x00"s + "\x01\x00"s + "\x78\x56\x34\x12"s +
                                       "\x03\x00"s + "A\0B"s + "\x02\x00"s + "\xC0\xFF"s);
}

struct LimitCase
{
    const char* name;
    std::function<std::vector<StatRow>(std::size_t extra)> make; // extra = 0: at the limit
};

void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::size_t Limit = 65535;

const LimitCase limitCases[] = {
    {"Rows", [](std::size_t extra) { return std::vector<StatRow>(Limit + extra); }},
    {"SubItems",
     [](std::size_t extra) {
         return std::vector<StatRow>{StatRow{"c", std::vector<std::string>(Limit + extra), 0}};
     }},
    {"Caption",
     [](std::size_t extra) {
         return std::vector<StatRow>{StatRow{std::string(Limit + extra, 'x'), {}, 0}};
     }},
    // The oversized text sits in a later row and behind other sub-items, so every text is checked.
    {"SubItemText",
     [](std::size_t extra) {
         return std::vector<StatRow>{
             StatRow{"first", {"a"}, -1},
             StatRow{"second", {"b", "c", std::string(Limit + extra, 'y')}, -1}};
     }},
};

class ListFileLimit : public testing::TestWithParam<LimitCase>
{
};

TEST_P(ListFileLimit, OneBeyondIsRefusedWithNoBytes)
{
    const WriteResult written = WriteListFile(GetParam().make(1));
    EXPECT_EQ(written.error, ListFileError::TooLarge);
    EXPECT_TRUE(written.bytes.empty());
}

TEST_P(ListFileLimit, AtTheLimitIsWrittenAndReadBack)
{
    const std::vector<StatRow> rows = GetParam().make(0);
    const WriteResult written = WriteListFile(rows);
    ASSERT_EQ(written.error, ListFileError::None);
    const ReadResult read = ReadListFile(written.bytes);
    ASSERT_EQ(read.error, ListFileError::None);
    EXPECT_EQ(read.rows, rows);
}

INSTANTIATE_TEST_SUITE_P(Each, ListFileLimit, testing::ValuesIn(limitCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
