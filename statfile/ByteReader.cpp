#include "statfile/ByteReader.h"

ByteReader::ByteReader(std::string_view bytes) : bytes_(bytes) {}

unsigned ByteReader::byteAt(std::size_t offset) const
{
    // Through unsigned char: plain char may be signed, and bytes above 0x7F must not sign-extend.
    return static_cast<unsigned char>(bytes_[pos_ + offset]);
}

bool ByteReader::readU16(std::uint16_t& value)
{
    if (remaining() < 2)
        return false;
    value = static_cast<std::uint16_t>(byteAt(0) | (byteAt(1) << 8));
    pos_ += 2;
    return true;
}

bool ByteReader::readI32(std::int32_t& value)
{
    if (remaining() < 4)
        return false;
    // byteAt() is unsigned and at least 32 bits wide, so the shifts cannot overflow.
    const std::uint32_t raw = byteAt(0) | (byteAt(1) << 8) | (byteAt(2) << 16) | (byteAt(3) << 24);
    // Two's complement; the conversion is defined modulo 2^32.
    value = static_cast<std::int32_t>(raw);
    pos_ += 4;
    return true;
}

bool ByteReader::readU32(std::uint32_t& value)
{
    std::int32_t raw = 0;
    if (!readI32(raw))
        return false;
    value = static_cast<std::uint32_t>(raw);
    return true;
}

bool ByteReader::readU64(std::uint64_t& value)
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    ByteReader probe = *this;
    if (!probe.readU32(low) || !probe.readU32(high))
        return false;
    value = (std::uint64_t{high} << 32) | low;
    pos_ = probe.pos_;
    return true;
}

bool ByteReader::readTextView(std::string_view& text)
{
    const std::size_t start = pos_;
    if (!skipText())
        return false;
    std::string_view stored = bytes_.substr(start + 2, pos_ - start - 2);
    if (const std::size_t zero = stored.find('\0'); zero != std::string_view::npos)
        stored = stored.substr(0, zero);
    text = stored;
    return true;
}

bool ByteReader::readText(std::string& text)
{
    std::string_view stored;
    if (!readTextView(stored))
        return false;
    text.assign(stored);
    return true;
}

bool ByteReader::skip(std::size_t count)
{
    if (remaining() < count)
        return false;
    pos_ += count;
    return true;
}

bool ByteReader::skipText()
{
    ByteReader probe = *this;
    std::uint16_t length = 0;
    if (!probe.readU16(length) || probe.remaining() < length)
        return false;
    pos_ = probe.pos_ + length;
    return true;
}
