// Any bytes: the index refuses exactly what the reader refuses, gives the same rows through every
// accessor, never reads a byte behind the last row, and writes unchanged rows back as stored.
#include "FuzzCheck.h"
#include "ListFileWalk.h"
#include "statfile/ListFile.h"
#include "statfile/ListIndex.h"
#include "statfile/StatRowEquality.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

void checkRows(const ListIndex& index, const std::vector<StatRow>& rows)
{
    require(index.rowCount() == rows.size(), "as many rows as the reader");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const StatRow& expected = rows[row];
        require(index.toStatRow(row) == expected, "the same row as the reader");
        require(index.caption(row) == expected.caption, "the same caption");
        require(index.imageIndex(row) == expected.imageIndex, "the same image index");
        require(index.subItemCount(row) == expected.subItems.size(), "the same sub-item count");
        // Every sub-item of a short row; of a long one the first and the last, since each lookup
        // walks the row from its start.
        const std::size_t count = expected.subItems.size();
        for (std::size_t n = 0; n < count; ++n)
            if (count <= 16 || n == 0 || n + 1 == count)
                require(index.subItem(row, n) == expected.subItems[n], "the same sub-item");
        require(index.subItem(row, count).empty(), "a sub-item the row lacks is empty");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReadResult read = ReadListFile(bytes);
    const ListIndexResult indexed = ReadListIndex(bytes);
    require(indexed.error == read.error, "the same refusal as the reader");
    if (read.error != ListFileError::None) {
        require(indexed.index.rowCount() == 0, "a refused file gives no rows");
        return 0;
    }
    checkRows(indexed.index, read.rows);
    const ListFileWalk walk(bytes);
    require(indexed.index.listSize() == walk.end(), "the list ends behind its last row");

    // The list's bytes alone in a buffer of their size, seen through a view as long as the
    // input: any read of the tail lands outside the buffer and the address sanitizer stops.
    const std::size_t listSize = indexed.index.listSize();
    const auto exact = std::make_unique<char[]>(listSize);
    std::memcpy(exact.get(), data, listSize);
    const ListIndexResult clipped = ReadListIndex(std::string_view(exact.get(), size));
    require(clipped.error == ListFileError::None, "the tail is not needed");
    checkRows(clipped.index, read.rows);

    std::vector<ListRowSource> kept;
    for (std::size_t row = 0; row < read.rows.size(); ++row)
        kept.push_back(ListRowSource::Kept(row));
    const WriteResult written = WriteListFile(clipped.index, kept);
    require(written.error == ListFileError::None, "kept rows can be written");
    // "LVF" alone has no row count; the writer always writes one.
    if (listSize > 3)
        require(written.bytes == bytes.substr(0, listSize), "kept rows written as stored");
    return 0;
}
