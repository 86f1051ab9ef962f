#include "statfile/RowRecord.h"

#include "statfile/ListFileFormat.h"

std::optional<std::size_t> RowRecordSize(const StatRow& row)
{
    constexpr std::size_t max = ListFileFormat::MaxCount;
    if (row.subItems.size() > max || row.caption.size() > max)
        return std::nullopt;
    std::size_t size = ListFileFormat::MinRowSize + row.caption.size();
    for (const std::string& text : row.subItems) {
        if (text.size() > max)
            return std::nullopt;
        size += ListFileFormat::MinTextSize + text.size();
    }
    return size;
}

void WriteRowRecord(ByteWriter& writer, const StatRow& row)
{
    writer.writeU16(row.subItems.size());
    writer.writeI32(row.imageIndex);
    writer.writeText(row.caption);
    for (const std::string& text : row.subItems)
        writer.writeText(text);
}
