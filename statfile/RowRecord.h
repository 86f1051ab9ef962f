#pragma once

#include "statfile/ByteWriter.h"
#include "statfile/ListFile.h"

#include <cstddef>
#include <optional>

// The bytes a row takes in a list file; none when the format cannot hold the row.
std::optional<std::size_t> RowRecordSize(const StatRow& row);
void WriteRowRecord(ByteWriter& writer, const StatRow& row);
