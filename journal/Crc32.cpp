#include "journal/Crc32.h"

#include <array>
#include <cstddef>

namespace {

// Eight tables, so that eight bytes are folded in at once: the checksum of a journal's base,
// some megabytes, is taken while an edit waits.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables makeTables()
{
    Tables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (std::size_t t = 1; t < tables.size(); ++t)
        for (std::size_t n = 0; n < 256; ++n)
            tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFF];
    return tables;
}

constexpr Tables TablesOf = makeTables();

unsigned byteAt(std::string_view bytes, std::size_t i)
{
    return static_cast<unsigned char>(bytes[i]);
}

} // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc)
{
    crc = ~crc;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t low = crc ^ (byteAt(bytes, i) | byteAt(bytes, i + 1) << 8 |
                                         byteAt(bytes, i + 2) << 16 | byteAt(bytes, i + 3) << 24);
        crc = TablesOf[7][low & 0xFF] ^ TablesOf[6][(low >> 8) & 0xFF] ^
              TablesOf[5][(low >> 16) & 0xFF] ^ TablesOf[4][low >> 24] ^
              TablesOf[3][byteAt(bytes, i + 4)] ^ TablesOf[2][byteAt(bytes, i + 5)] ^
              TablesOf[1][byteAt(bytes, i + 6)] ^ TablesOf[0][byteAt(bytes, i + 7)];
    }
    for (; i < bytes.size(); ++i)
        crc = TablesOf[0][(crc ^ byteAt(bytes, i)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
