#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds list-file bytes field by field, so that tests can state files the writer would never
// produce (lying counts, cut records, zero bytes, trailing garbage).
class FileBytes
{
public:
    FileBytes& raw(std::string_view bytes);
    FileBytes& u16(unsigned value);
    FileBytes& i32(std::int32_t value);
    FileBytes& text(std::string_view bytes);
    // Header of a row: sub-item count, image index, caption.
    FileBytes& row(unsigned subItemCount, std::int32_t imageIndex, std::string_view caption);

    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};
