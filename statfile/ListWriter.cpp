#include "statfile/ListWriter.h"

#include "statfile/ListFileFormat.h"

#include <algorithm>

ListWriter::ListWriter(std::size_t expectedSize)
    : writer_(std::max(expectedSize, ListFileFormat::HeaderSize))
{
    writer_.writeBytes(ListFileFormat::Signature);
    writer_.writeU16(0); // filled in by finish()
}

bool ListWriter::hasRoom() const
{
    return rows_ < ListFileFormat::MaxCount;
}

void ListWriter::add(std::string_view caption, std::span<const std::string> subItems,
                     std::int32_t imageIndex)
{
    if (!hasRoom())
        return;
    writer_.writeU16(subItems.size());
    writer_.writeI32(imageIndex);
    writer_.writeText(caption);
    for (const std::string& text : subItems)
        writer_.writeText(text);
    ++rows_;
}

std::string ListWriter::finish()
{
    std::string bytes = writer_.take();
    constexpr std::size_t countAt = ListFileFormat::Signature.size();
    bytes[countAt] = static_cast<char>(rows_ & 0xFF);
    bytes[countAt + 1] = static_cast<char>(rows_ >> 8);
    rows_ = 0;
    return bytes;
}
