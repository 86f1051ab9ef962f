#pragma once

#include "statfile/ByteWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A list file written one row at a time, for writers that keep no list of rows (an import
// writes each row as it accepts it).
class ListWriter
{
public:
    // `expectedSize` is a guess at the bytes to come, reserved at once.
    explicit ListWriter(std::size_t expectedSize = 0);

    // Whether the list can take another row: it holds fewer than 65535.
    bool hasRoom() const;
    // Appends a row, when there is room. The caller keeps each text within 65535 bytes and the
    // row within 65535 sub-items.
    void add(std::string_view caption, std::span<const std::string> subItems,
             std::int32_t imageIndex);
    std::size_t rowCount() const { return rows_; }
    // The list file's bytes, the row count filled in; the writer is spent afterwards.
    std::string finish();

private:
    ByteWriter writer_;
    std::size_t rows_ = 0;
};
