#include "tests/support/ListFileBytes.h"

ListFileBytes ListFileBytes::Header(unsigned rowCount)
{
    ListFileBytes bytes;
    bytes.raw("LVF").u16(rowCount);
    return bytes;
}

std::string ListFileBytes::Of(const std::vector<StatRow>& rows)
{
    ListFileBytes bytes = Header(static_cast<unsigned>(rows.size()));
    for (const StatRow& row : rows)
        bytes.record(row);
    return bytes.str();
}

ListFileBytes& ListFileBytes::raw(std::string_view bytes)
{
    bytes_.append(bytes);
    return *this;
}

ListFileBytes& ListFileBytes::u16(unsigned value)
{
    bytes_.push_back(static_cast<char>(value & 0xFF));
    bytes_.push_back(static_cast<char>((value >> 8) & 0xFF));
    return *this;
}

ListFileBytes& ListFileBytes::i32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    u16(v & 0xFFFF);
    return u16(v >> 16);
}

ListFileBytes& ListFileBytes::text(std::string_view bytes)
{
    u16(static_cast<unsigned>(bytes.size()));
    return raw(bytes);
}

ListFileBytes& ListFileBytes::row(unsigned subItemCount, std::int32_t imageIndex,
                                  std::string_view caption)
{
    u16(subItemCount);
    i32(imageIndex);
    return text(caption);
}

ListFileBytes& ListFileBytes::record(const StatRow& statRow)
{
    row(static_cast<unsigned>(statRow.subItems.size()), statRow.imageIndex, statRow.caption);
    for (const std::string& sub : statRow.subItems)
        text(sub);
    return *this;
}
