#include "ListFileWalk.h"

#include <cstdint>

namespace {

std::uint32_t littleEndian(std::string_view field)
{
    std::uint32_t value = 0;
    for (std::size_t i = field.size(); i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(field[i]);
    return value;
}

} // namespace

ListFileWalk::ListFileWalk(std::string_view bytes) : bytes_(bytes)
{
    std::string_view field;
    if (!take(3, field) || field != "LVF")
        return;
    signature_ = true;
    if (bytes_.size() == 3) {
        complete_ = true;
        end_ = 3;
        return;
    }
    if (!take(2, field))
        return;
    const std::uint32_t rowCount = littleEndian(field);
    for (std::uint32_t r = 0; r < rowCount; ++r) {
        StatRow row;
        if (!take(2, field))
            return;
        const std::uint32_t subItemCount = littleEndian(field);
        if (!take(4, field))
            return;
        row.imageIndex = static_cast<std::int32_t>(littleEndian(field));
        if (!takeText(row.caption))
            return;
        for (std::uint32_t s = 0; s < subItemCount; ++s) {
            std::string text;
            if (!takeText(text))
                return;
            row.subItems.push_back(std::move(text));
        }
        rows_.push_back(std::move(row));
    }
    complete_ = true;
    end_ = at_;
}

bool ListFileWalk::take(std::size_t size, std::string_view& field)
{
    if (bytes_.size() - at_ < size)
        return false;
    field = bytes_.substr(at_, size);
    at_ += size;
    return true;
}

bool ListFileWalk::takeText(std::string& text)
{
    std::string_view field;
    if (!take(2, field) || !take(littleEndian(field), field))
        return false;
    const std::size_t zero = field.find('\0');
    if (zero != std::string_view::npos) {
        zeroInTexts_ = true;
        field = field.substr(0, zero);
    }
    text = std::string(field);
    return true;
}
