#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Appends little-endian fields to a byte buffer. Callers check the 16-bit limits beforehand.
class ByteWriter
{
public:
    explicit ByteWriter(std::size_t expectedSize);

    void writeBytes(std::string_view bytes);
    void writeU16(std::size_t value);
    void writeI32(std::int32_t value);
    void writeU32(std::uint32_t value);
    void writeU64(std::uint64_t value);
    // A 16-bit length, then the bytes exactly.
    void writeText(std::string_view text);

    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};
