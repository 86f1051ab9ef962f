#pragma once

#include "statfile/ListFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds list-file bytes field by field, laid out by hand and independent of the writer under
// test, so that tests can also state files the writer would never produce (lying counts, cut
// records, zero bytes, trailing garbage).
class ListFileBytes
{
public:
    // The signature and a row count.
    static ListFileBytes Header(unsigned rowCount);
    // A whole file holding `rows`.
    static std::string Of(const std::vector<StatRow>& rows);

    ListFileBytes& raw(std::string_view bytes);
    ListFileBytes& u16(unsigned value);
    ListFileBytes& i32(std::int32_t value);
    // A 2-byte length, then the bytes.
    ListFileBytes& text(std::string_view bytes);
    // The start of a row record: sub-item count, image index, caption.
    ListFileBytes& row(unsigned subItemCount, std::int32_t imageIndex, std::string_view caption);
    // A whole row record.
    ListFileBytes& record(const StatRow& row);

    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};
