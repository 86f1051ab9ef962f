#include "statfile/ListFile.h"

#include "statfile/ByteReader.h"
#include "statfile/ByteWriter.h"
#include "statfile/ListFileFormat.h"
#include "statfile/RowRecord.h"

namespace {

ReadResult failed(ListFileError error)
{
    return ReadResult{{}, error};
}

// Every count is checked against the bytes left before anything is reserved, so a file that
// claims more records than it could hold is refused without allocating for them.
bool readRow(ByteReader& reader, StatRow& row)
{
    std::uint16_t subItemCount = 0;
    if (!reader.readU16(subItemCount) || !reader.readI32(row.imageIndex) ||
        !reader.readText(row.caption))
        return false;
    if (subItemCount > reader.remaining() / ListFileFormat::MinTextSize)
        return false;
    row.subItems.resize(subItemCount);
    for (std::string& text : row.subItems)
        if (!reader.readText(text))
            return false;
    return true;
}

} // namespace

ReadResult ReadListFile(std::string_view bytes)
{
    if (!bytes.starts_with(ListFileFormat::Signature))
        return failed(ListFileError::NotListFile);

    ByteReader reader(bytes.substr(ListFileFormat::Signature.size()));
    // A file that ends right behind the signature is an empty list.
    if (reader.remaining() == 0)
        return {};

    std::uint16_t rowCount = 0;
    if (!reader.readU16(rowCount))
        return failed(ListFileError::Truncated);
    if (rowCount > reader.remaining() / ListFileFormat::MinRowSize)
        return failed(ListFileError::Truncated);

    ReadResult result;
    result.rows.resize(rowCount);
    for (StatRow& row : result.rows)
        if (!readRow(reader, row))
            return failed(ListFileError::Truncated);
    // Bytes after the last row are not part of the list.
    return result;
}

WriteResult WriteListFile(const std::vector<StatRow>& rows)
{
    return WriteRowRecords(
        rows.size(), [&rows](std::size_t i) { return RowRecordSize(rows[i]); },
        [&rows](ByteWriter& writer, std::size_t i) { WriteRowRecord(writer, rows[i]); });
}
