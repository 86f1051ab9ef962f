#include "statfile/ListIndex.h"

#include "statfile/ByteReader.h"
#include "statfile/ByteWriter.h"
#include "statfile/ListFileFormat.h"
#include "statfile/RowRecord.h"

#include <cstddef>
#include <optional>

namespace {

// Sub-item count and image index stand before the caption.
constexpr std::size_t CaptionOffset = 2 + 4;

// The offset behind the row record that starts at `at`, or nothing when the bytes end before
// it does. Each length is checked against the bytes left; nothing is kept. Reading a list is
// mostly this loop, hence the plain pointers.
std::optional<std::size_t> rowEnd(std::string_view bytes, std::size_t at)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = begin + bytes.size();
    const unsigned char* p = begin + at;
    if (end - p < static_cast<std::ptrdiff_t>(CaptionOffset))
        return std::nullopt;
    const unsigned subItemCount = p[0] | (p[1] << 8);
    p += CaptionOffset;
    // The caption, then the sub-items: a 16-bit length and that many bytes each.
    for (unsigned text = 0; text <= subItemCount; ++text) {
        if (end - p < 2)
            return std::nullopt;
        const auto length = static_cast<std::ptrdiff_t>(p[0] | (p[1] << 8));
        p += 2;
        if (end - p < length)
            return std::nullopt;
        p += length;
    }
    return static_cast<std::size_t>(p - begin);
}

// A reader placed on the first sub-item of a validated row record.
ByteReader subItemsOf(std::string_view record)
{
    ByteReader reader(record);
    reader.skip(CaptionOffset);
    reader.skipText();
    return reader;
}

} // namespace

ListIndexResult ReadListIndex(std::string_view bytes)
{
    if (!bytes.starts_with(ListFileFormat::Signature))
        return {ListIndex(), ListFileError::NotListFile};

    ListIndexResult result;
    ListIndex& index = result.index;
    index.bytes_ = bytes;
    index.listSize_ = ListFileFormat::Signature.size();
    // A file that ends right behind the signature is an empty list.
    if (bytes.size() == ListFileFormat::Signature.size())
        return result;

    ByteReader reader(bytes);
    reader.skip(ListFileFormat::Signature.size());
    std::uint16_t rowCount = 0;
    // The count is checked against the bytes left before anything is reserved for it.
    if (!reader.readU16(rowCount) || rowCount > reader.remaining() / ListFileFormat::MinRowSize)
        return {ListIndex(), ListFileError::Truncated};

    index.starts_.reserve(std::size_t{rowCount} + 1);
    std::size_t at = reader.position();
    for (std::size_t row = 0; row < rowCount; ++row) {
        index.starts_.push_back(at);
        const std::optional<std::size_t> next = rowEnd(bytes, at);
        if (!next)
            return {ListIndex(), ListFileError::Truncated};
        at = *next;
    }
    index.starts_.push_back(at);
    index.listSize_ = at;
    return result;
}

std::string_view ListIndex::rowBytes(std::size_t row) const
{
    return bytes_.substr(starts_[row], starts_[row + 1] - starts_[row]);
}

std::size_t ListIndex::subItemCount(std::size_t row) const
{
    ByteReader reader(rowBytes(row));
    std::uint16_t count = 0;
    reader.readU16(count);
    return count;
}

std::int32_t ListIndex::imageIndex(std::size_t row) const
{
    ByteReader reader(rowBytes(row));
    std::int32_t image = -1;
    reader.skip(2);
    reader.readI32(image);
    return image;
}

std::string_view ListIndex::caption(std::size_t row) const
{
    ByteReader reader(rowBytes(row));
    std::string_view text;
    reader.skip(CaptionOffset);
    reader.readTextView(text);
    return text;
}

std::string_view ListIndex::subItem(std::size_t row, std::size_t subItem) const
{
    if (subItem >= subItemCount(row))
        return {};
    ByteReader reader = subItemsOf(rowBytes(row));
    for (std::size_t i = 0; i < subItem; ++i)
        reader.skipText();
    std::string_view text;
    reader.readTextView(text);
    return text;
}

RowView ListIndex::row(std::size_t row) const
{
    return RowView::OfRecord(rowBytes(row));
}

StatRow ListIndex::toStatRow(std::size_t row) const
{
    const RowView view = this->row(row);
    StatRow result{std::string(view.caption()), {}, view.imageIndex()};
    result.subItems.reserve(view.subItemCount());
    RowView::SubItems subItems = view.subItems();
    for (std::size_t i = 0; i < view.subItemCount(); ++i)
        result.subItems.emplace_back(subItems.next());
    return result;
}

WriteResult WriteListFile(const ListIndex& index, const std::vector<ListRowSource>& rows)
{
    return WriteRowRecords(
        rows.size(),
        [&](std::size_t i) -> std::optional<std::size_t> {
            const ListRowSource& source = rows[i];
            if (source.row)
                return RowRecordSize(*source.row);
            return index.rowBytes(source.indexRow).size();
        },
        [&](ByteWriter& writer, std::size_t i) {
            const ListRowSource& source = rows[i];
            if (source.row)
                WriteRowRecord(writer, *source.row);
            else
                writer.writeBytes(index.rowBytes(source.indexRow));
        });
}
