#include "statfile/ListFile.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace std::string_literals;

namespace {

struct BytesCase
{
    const char* name;
    std::string bytes;
};

void PrintTo(const BytesCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.bytes.size() << " bytes)";
}

std::string caseName(const testing::TestParamInfo<BytesCase>& info)
{
    return info.param.name;
}

class NotAListFile : public testing::TestWithParam<BytesCase>
{
};

TEST_P(NotAListFile, IsRefused)
{
    const ReadResult read = ReadListFile(GetParam().bytes);
    EXPECT_EQ(read.error, ListFileError::NotListFile);
    EXPECT_TRUE(read.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Signatures, NotAListFile,
    testing::Values(BytesCase{"Empty", ""}, BytesCase{"OneByte", "L"}, BytesCase{"TwoBytes", "LV"},
                    BytesCase{"LowerCase", "lvf\x00\x00"s}, BytesCase{"MixedCase", "LVf\x00\x00"s},
                    BytesCase{"Other", "XYZ\x00\x00"s}, BytesCase{"LeadingByte", " LVF\x00\x00"s}),
    caseName);

TEST(ListFileRead, SignatureAloneIsAnEmptyList)
{
    for (const std::string& bytes : {"LVF"s, "LVF\x00\x00"s}) {
        const ReadResult read = ReadListFile(bytes);
        EXPECT_EQ(read.error, ListFileError::None) << bytes.size() << " bytes";
        EXPECT_TRUE(read.rows.empty()) << bytes.size() << " bytes";
    }
}

// Two rows with 0 and 3 sub-items, an empty text and a length above 255, so that a cut can fall
// into every kind of field.
std::string smallFile()
{
    return ListFileBytes::Header(2)
        .row(0, -1, "first")
        .row(3, 7, std::string(300, '\xE0'))
        .text("00:01:02")
        .text("")
        .text("12.5")
        .str();
}

TEST(ListFileRead, EveryCutOfAValidFileIsTruncated)
{
    const std::string file = smallFile();
    ASSERT_EQ(ReadListFile(file).error, ListFileError::None);
    // Cuts from inside the row count (length 4) to one byte short of the end.
    for (std::size_t length = 4; length < file.size(); ++length) {
        const ReadResult read = ReadListFile(std::string_view(file).substr(0, length));
        EXPECT_EQ(read.error, ListFileError::Truncated) << "cut at " << length;
        EXPECT_TRUE(read.rows.empty()) << "cut at " << length;
    }
}

TEST(AllocationWatch, SeesTheLargestRequestAndTheirSum)
{
    AllocationWatch watch;
    auto block = std::make_unique<char[]>(100000);
    auto other = std::make_unique<char[]>(60000);
    block[0] = other[0] = 1;
    EXPECT_GE(watch.largest(), 100000u);
    EXPECT_LT(watch.largest(), 160000u);
    EXPECT_GE(watch.total(), 160000u);
}

class LyingCount : public testing::TestWithParam<BytesCase>
{
};

TEST_P(LyingCount, IsRefusedWithoutAllocatingForIt)
{
    AllocationWatch watch;
    const ReadResult read = ReadListFile(GetParam().bytes);
    const std::size_t largest = watch.largest();
    EXPECT_EQ(read.error, ListFileError::Truncated);
    EXPECT_TRUE(read.rows.empty());
    EXPECT_LT(largest, 4096u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LyingCount,
    testing::Values(
        // Ten bytes claiming 65535 rows of 65535 sub-items.
        BytesCase{"RowsAndSubItems",
                  ListFileBytes::Header(65535).u16(65535).raw("\xFF\xFF\xFF").str()},
        BytesCase{"Rows",
                  [] {
                      ListFileBytes file = ListFileBytes::Header(1000);
                      for (int i = 0; i < 10; ++i)
                          file.row(0, -1, "");
                      return file.str();
                  }()},
        BytesCase{"SubItems",
                  ListFileBytes::Header(1).row(65535, -1, "c").text("a").text("b").str()},
        BytesCase{"CaptionLength",
                  ListFileBytes::Header(1).u16(0).i32(-1).u16(65535).raw("abcd").str()},
        BytesCase{"SubItemLength",
                  ListFileBytes::Header(1).row(1, -1, "c").u16(65535).raw("0123456789").str()}),
    caseName);

TEST(ListFileRead, StoredTextEndsAtItsFirstZeroByte)
{
    const std::string file = ListFileBytes::Header(1)
                                 .row(4, -1, "AB\0CD"s)
                                 .text("\0wxyz"s)
                                 .text("trail\0"s)
                                 .text("a\0\0b\0"s)
                                 .text("next")
                                 .str();
    const ReadResult read = ReadListFile(file);
    ASSERT_EQ(read.error, ListFileError::None);
    // The dropped bytes still count towards the stored length: the next field is read intact.
    EXPECT_EQ(read.rows, (std::vector<StatRow>{StatRow{"AB", {"", "trail", "a", "next"}, -1}}));
}

TEST(ListFileRead, BytesAfterTheLastRowAreIgnored)
{
    const std::string file = smallFile();
    const ReadResult plain = ReadListFile(file);
    ASSERT_EQ(plain.error, ListFileError::None);

    // Garbage that would read as a further row, and a cut-off record, are both left alone.
    for (const std::string& tail : {ListFileBytes().row(0, 5, "extra").str(), "\x09\x00\xFF"s}) {
        const ReadResult read = ReadListFile(file + tail);
        ASSERT_EQ(read.error, ListFileError::None);
        EXPECT_EQ(read.rows, plain.rows);
        EXPECT_EQ(WriteListFile(read.rows).bytes, file);
    }

    const ReadResult empty = ReadListFile("LVF\x00\x00garbage"s);
    EXPECT_EQ(empty.error, ListFileError::None);
    EXPECT_TRUE(empty.rows.empty());
}

} // namespace
