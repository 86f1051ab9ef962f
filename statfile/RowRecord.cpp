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

WriteResult
WriteRowRecords(std::size_t count,
                const std::function<std::optional<std::size_t>(std::size_t)>& recordSize,
                const std::function<void(ByteWriter&, std::size_t)>& writeRecord)
{
    const WriteResult tooLarge{{}, ListFileError::TooLarge};
    if (count > ListFileFormat::MaxCount)
        return tooLarge;
    std::size_t size = ListFileFormat::HeaderSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::size_t> rowSize = recordSize(i);
        if (!rowSize)
            return tooLarge;
        size += *rowSize;
    }

    ByteWriter writer(size);
    writer.writeBytes(ListFileFormat::Signature);
    writer.writeU16(count);
    for (std::size_t i = 0; i < count; ++i)
        writeRecord(writer, i);
    return WriteResult{writer.take(), ListFileError::None};
}
