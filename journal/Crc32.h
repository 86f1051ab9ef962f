#pragma once

#include <cstdint>
#include <string_view>

// CRC-32 as zlib and PNG have it (reflected polynomial 0xEDB88320). `crc` is the checksum of
// the bytes before, so that a checksum can be taken piece by piece.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);
