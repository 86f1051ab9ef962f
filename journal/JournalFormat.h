#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The layout of a journal of edits. All integers are little-endian.
//
//   signature   4 bytes "LXJ" and the format's version, 1
//   records     one after the other, the base first:
//     length    u32, the bytes of the body
//     body      u8 record type, i64 time (milliseconds since 1970, UTC), the type's fields
//     checksum  u32, CRC-32 of the length field and the body
//
// The base's fields: path (u32 length, UTF-8 bytes), device u64, inode u64, size i64,
// modification time i64 seconds and i64 nanoseconds, the list's bytes (u32 length, bytes).
// Insert and Set: row index u32, then the row as a list file stores a row record.
// Remove: row index u32. Undo and Redo: nothing more.
struct JournalFormat
{
    static constexpr std::string_view Signature{"LXJ\x01", 4};
    static constexpr std::size_t LengthSize = 4;
    static constexpr std::size_t ChecksumSize = 4;

    enum class RecordType : std::uint8_t
    {
        Base = 1,
        Insert = 2,
        Set = 3,
        Remove = 4,
        Undo = 5,
        Redo = 6
    };
};
