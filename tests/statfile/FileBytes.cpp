#include "FileBytes.h"

FileBytes& FileBytes::raw(std::string_view bytes)
{
    bytes_.append(bytes);
    return *this;
}

FileBytes& FileBytes::u16(unsigned value)
{
    bytes_.push_back(static_cast<char>(value & 0xFF));
    bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
    return *this;
}

FileBytes& FileBytes::i32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    u16(v & 0xFFFF);
    return u16(v >> 16);
}

FileBytes& FileBytes::text(std::string_view bytes)
{
    u16(static_cast<unsigned>(bytes.size()));
    return raw(bytes);
}

FileBytes& FileBytes::row(unsigned subItemCount, std::int32_t imageIndex, std::string_view caption)
{
    u16(subItemCount);
    i32(imageIndex);
    return text(caption);
}
