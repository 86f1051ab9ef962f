#include "statfile/ByteWriter.h"

ByteWriter::ByteWriter(std::size_t expectedSize)
{
    bytes_.reserve(expectedSize);
}

void ByteWriter::writeBytes(std::string_view bytes)
{
    bytes_.append(bytes);
}

void ByteWriter::writeU16(std::size_t value)
{
    bytes_.push_back(static_cast<char>(value & 0xFF));
    bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void ByteWriter::writeI32(std::int32_t value)
{
    const auto raw = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<char>((raw >> shift) & 0xFF));
}

void ByteWriter::writeText(std::string_view text)
{
    writeU16(text.size());
    bytes_.append(text);
}
