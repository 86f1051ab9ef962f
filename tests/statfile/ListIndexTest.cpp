#include "statfile/ListIndex.h"

#include "statfile/ListFile.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

std::vector<StatRow> rowsOf(const ListIndex& index)
{
    std::vector<StatRow> rows;
    for (std::size_t row = 0; row < index.rowCount(); ++row)
        rows.push_back(index.toStatRow(row));
    return rows;
}

// The index and ReadListFile agree: same refusal, or the same rows through every accessor.
void expectAgreement(std::string_view bytes, const std::string& what)
{
    SCOPED_TRACE(what);
    const ReadResult read = ReadListFile(bytes);
    const ListIndexResult indexed = ReadListIndex(bytes);
    ASSERT_EQ(indexed.error, read.error);
    const ListIndex& index = indexed.index;
    ASSERT_EQ(index.rowCount(), read.rows.size());
    EXPECT_EQ(rowsOf(index), read.rows);
    for (std::size_t row = 0; row < read.rows.size(); ++row) {
        const StatRow& expected = read.rows[row];
        EXPECT_EQ(index.caption(row), expected.caption);
        EXPECT_EQ(index.imageIndex(row), expected.imageIndex);
        ASSERT_EQ(index.subItemCount(row), expected.subItems.size());
        for (std::size_t n = 0; n < expected.subItems.size(); ++n)
            EXPECT_EQ(index.subItem(row, n), expected.subItems[n]) << "row " << row << " sub " << n;
        // The one-walk reading of the row.
        const RowView view = index.row(row);
        EXPECT_EQ(view.caption(), expected.caption);
        EXPECT_EQ(view.imageIndex(), expected.imageIndex);
        ASSERT_EQ(view.subItemCount(), expected.subItems.size());
        RowView::SubItems walk = view.subItems();
        for (std::size_t n = 0; n < expected.subItems.size(); ++n)
            EXPECT_EQ(walk.next(), expected.subItems[n]) << "row " << row << " sub " << n;
    }
    if (read.error != ListFileError::None)
        return;
    // The list ends where its last row does: that prefix alone reads the same.
    ASSERT_LE(index.listSize(), bytes.size());
    const ListIndexResult prefix = ReadListIndex(bytes.substr(0, index.listSize()));
    ASSERT_EQ(prefix.error, ListFileError::None);
    EXPECT_EQ(rowsOf(prefix.index), read.rows);
}

// Two rows with 0 and 3 sub-items, a zero byte in a text, image index 7, an empty text and a
// length above 255, so that a cut can fall into every kind of field.
std::string smallFile()
{
    return ListFileBytes::Header(2)
        .row(0, -1, "first")
        .row(3, 7, std::string(300, '\xE0'))
        .text("00:\0"
              "01:02"s)
        .text("")
        .text("12.5")
        .str();
}

std::string editorFile()
{
    return ListFileBytes::Of(connectionRows(3));
}

TEST(ListIndex, AgreesWithTheReaderOnEveryCut)
{
    for (const std::string& file : {smallFile(), editorFile(), "LVF\x00\x00"s}) {
        for (std::size_t length = 0; length <= file.size(); ++length)
            expectAgreement(std::string_view(file).substr(0, length), std::to_string(file.size()) +
                                                                          "-byte file cut at " +
                                                                          std::to_string(length));
        expectAgreement(file + "trailing\x05\x00"s, "with trailing bytes");
    }
}

TEST(ListIndex, AgreesWithTheReaderOnTheFuzzSeeds)
{
    const char* source = std::getenv("LEDGERIX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path seeds = std::filesystem::path(source) / "fuzz/corpus/listfile";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        for (std::size_t length = 0; length <= bytes.size(); ++length)
            expectAgreement(std::string_view(bytes).substr(0, length),
                            entry.path().filename().string() + " cut at " + std::to_string(length));
        ++files;
    }
    EXPECT_GT(files, 0);
}

TEST(ListIndex, TellsWhereTheListEnds)
{
    const std::string file = smallFile();
    const std::string withTail = file + "tail";
    EXPECT_EQ(ReadListIndex(withTail).index.listSize(), file.size());
    EXPECT_EQ(ReadListIndex("LVF"sv).index.listSize(), 3u);
    EXPECT_EQ(ReadListIndex("LVF\x00\x00zz"sv).index.listSize(), 5u);
}

TEST(ListIndex, NeverReadsBehindTheLastRow)
{
    // The list ends exactly where a page that cannot be read begins; the view goes on into it.
    const std::string file = smallFile();
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* mapped =
        mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char* base = static_cast<char*>(mapped);
    std::memcpy(base + page - file.size(), file.data(), file.size());
    ASSERT_EQ(mprotect(base + page, page, PROT_NONE), 0);

    const std::string_view view(base + page - file.size(), file.size() + page);
    const ListIndexResult indexed = ReadListIndex(view);
    EXPECT_EQ(indexed.error, ListFileError::None);
    EXPECT_EQ(indexed.index.listSize(), file.size());
    EXPECT_EQ(rowsOf(indexed.index), ReadListFile(file).rows);
    munmap(mapped, 2 * page);
}

TEST(ListIndex, CostsOneSmallEntryPerRowWhateverTheRowsHold)
{
    // 200 rows of 65535 empty texts: 26 MB of bytes, 13 million texts.
    constexpr std::size_t rows = 200;
    ListFileBytes file = ListFileBytes::Header(rows);
    const std::string emptyTexts(2 * 65535, '\0');
    for (std::size_t row = 0; row < rows; ++row)
        file.row(65535, -1, "").raw(emptyTexts);

    ListIndexResult indexed;
    std::size_t total = 0;
    {
        AllocationWatch watch;
        indexed = ReadListIndex(file.str());
        total = watch.total();
    }
    ASSERT_EQ(indexed.error, ListFileError::None);
    EXPECT_LE(total, rows * 32 + 1024);
    ASSERT_EQ(indexed.index.rowCount(), rows);
    EXPECT_EQ(indexed.index.subItemCount(rows - 1), 65535u);
    EXPECT_EQ(indexed.index.subItem(rows - 1, 65534), "");
    EXPECT_EQ(indexed.index.listSize(), file.str().size());
}

TEST(ListIndex, RefusesALyingCountWithoutAllocatingForIt)
{
    const std::string file = ListFileBytes::Header(65535).u16(65535).raw("\xFF\xFF\xFF").str();
    AllocationWatch watch;
    EXPECT_EQ(ReadListIndex(file).error, ListFileError::Truncated);
    EXPECT_LT(watch.largest(), 4096u);
}

TEST(ListIndex, MissingSubItemIsEmpty)
{
    const std::string file = ListFileBytes::Header(1).row(1, -1, "c").text("x").str();
    const ListIndexResult indexed = ReadListIndex(file);
    ASSERT_EQ(indexed.error, ListFileError::None);
    EXPECT_EQ(indexed.index.subItem(0, 0), "x");
    EXPECT_EQ(indexed.index.subItem(0, 1), "");
    EXPECT_EQ(indexed.index.subItem(0, 4), "");
}

TEST(ListIndexWrite, CopiesKeptRowsAsStoredAndEncodesGivenOnes)
{
    const std::string file = smallFile();
    const std::string withTail = file + "tail";
    const ListIndexResult indexed = ReadListIndex(withTail);
    ASSERT_EQ(indexed.error, ListFileError::None);
    const ListIndex& index = indexed.index;

    // Unchanged: the same bytes, zero byte and trailing text bytes included, without the tail.
    const WriteResult same = WriteListFile(index, {ListRowSource::Kept(0), ListRowSource::Kept(1)});
    ASSERT_EQ(same.error, ListFileError::None);
    EXPECT_EQ(same.bytes, file);

    // Reordered, one kept row twice, a new row between.
    const StatRow added{"07.03.2004  21:05:09", {"02:30:00", "", "1.5", "9"}, -1};
    const WriteResult mixed =
        WriteListFile(index, {ListRowSource::Kept(1), ListRowSource::Given(added),
                              ListRowSource::Kept(1), ListRowSource::Kept(0)});
    ASSERT_EQ(mixed.error, ListFileError::None);
    const std::string kept1(index.rowBytes(1));
    const std::string kept0(index.rowBytes(0));
    const std::string addedBytes = WriteListFile({added}).bytes.substr(5);
    EXPECT_EQ(mixed.bytes, "LVF\x04\x00"s + kept1 + addedBytes + kept1 + kept0);

    EXPECT_EQ(WriteListFile(index, {}).bytes, "LVF\x00\x00"s);
}

TEST(ListIndexWrite, RefusesWhatTheFormatCannotHold)
{
    const std::string file = smallFile();
    const ListIndexResult indexed = ReadListIndex(file);
    const ListIndex& index = indexed.index;
    const StatRow longText{"c", {std::string(65536, 'x')}, -1};
    const StatRow manySubItems{"c", std::vector<std::string>(65536), -1};
    const StatRow longCaption{std::string(65536, 'c'), {}, -1};
    for (const StatRow* row : {&longText, &manySubItems, &longCaption}) {
        const WriteResult written =
            WriteListFile(index, {ListRowSource::Kept(0), ListRowSource::Given(*row)});
        EXPECT_EQ(written.error, ListFileError::TooLarge);
        EXPECT_TRUE(written.bytes.empty());
    }
    const std::vector<ListRowSource> tooMany(65536, ListRowSource::Kept(0));
    EXPECT_EQ(WriteListFile(index, tooMany).error, ListFileError::TooLarge);
    const std::vector<ListRowSource> most(65535, ListRowSource::Kept(0));
    EXPECT_EQ(WriteListFile(index, most).error, ListFileError::None);
}

} // namespace
