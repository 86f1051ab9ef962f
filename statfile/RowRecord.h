#pragma once

#include "statfile/ByteWriter.h"
#include "statfile/ListFile.h"

#include <cstddef>
#include <functional>
#include <optional>

// The bytes a row takes in a list file; none when the format cannot hold the row.
std::optional<std::size_t> RowRecordSize(const StatRow& row);
void WriteRowRecord(ByteWriter& writer, const StatRow& row);

// A whole list of `count` rows: `recordSize(i)` gives the bytes that row i takes (none when the
// format cannot hold it), `writeRecord` writes it. TooLarge beyond the format's limits.
WriteResult
WriteRowRecords(std::size_t count,
                const std::function<std::optional<std::size_t>(std::size_t)>& recordSize,
                const std::function<void(ByteWriter&, std::size_t)>& writeRecord);
