#pragma once

#include <cstddef>
#include <string_view>

// Fixed sizes of the list-file layout; every count and length is an unsigned 16-bit field.
struct ListFileFormat
{
    static constexpr std::string_view Signature = "LVF";
    static constexpr std::size_t MaxCount = 0xFFFF;
    // Signature and row count.
    static constexpr std::size_t HeaderSize = Signature.size() + 2;
    // Sub-item count, image index and caption length of a row with no texts.
    static constexpr std::size_t MinRowSize = 2 + 4 + 2;
    // The length field of an empty text.
    static constexpr std::size_t MinTextSize = 2;
};
