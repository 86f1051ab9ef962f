#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian cursor over a byte buffer. Every read fails, leaving the output untouched,
// when fewer bytes remain than the field needs.
class ByteReader
{
public:
    explicit ByteReader(std::string_view bytes);

    bool readU16(std::uint16_t& value);
    bool readI32(std::int32_t& value);
    bool readU32(std::uint32_t& value);
    bool readU64(std::uint64_t& value);
    // A text with a 16-bit length prefix; the stored bytes from the first zero byte on are dropped.
    bool readText(std::string& text);
    // The same text as a view into the buffer, without copying.
    bool readTextView(std::string_view& text);
    bool skip(std::size_t count);
    // Steps over a text without looking at its bytes.
    bool skipText();

    std::size_t position() const { return pos_; }

    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    unsigned byteAt(std::size_t offset) const;

    std::string_view bytes_;
    std::size_t pos_ = 0;
};
