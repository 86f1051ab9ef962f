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
    writeU32(static_cast<std::uint32_t>(value));
}

void ByteWriter::writeU32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void ByteWriter::writeU64(std::uint64_t value)
{
    writeU32(static_cast<std::uint32_t>(value & 0xFFFFFFFFu));
    writeU32(static_cast<std::uint32_t>(value >> 32));
}

void ByteWriter::writeText(std::string_view text)
{
    writeU16(text.size());
    bytes_.append(text);
}
