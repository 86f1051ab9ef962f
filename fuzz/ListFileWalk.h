#pragma once

#include "statfile/ListFile.h"

#include <cstddef>
#include <string_view>
#include <vector>

// A second, plain reading of list-file bytes that the fuzzers hold the reader against. It
// walks the fields by offset and keeps only rows that are there in full, so a lying count
// costs it nothing.
class ListFileWalk
{
public:
    explicit ListFileWalk(std::string_view bytes);

    bool signature() const { return signature_; } // begins with "LVF"
    bool complete() const { return complete_; }   // every announced record is present
    std::size_t end() const { return end_; }      // offset behind the last row record
    bool zeroInTexts() const { return zeroInTexts_; }
    // Texts cut at their first zero byte, as the editor keeps them.
    const std::vector<StatRow>& rows() const { return rows_; }

private:
    bool take(std::size_t size, std::string_view& field);
    bool takeText(std::string& text);

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool signature_ = false;
    bool complete_ = false;
    std::size_t end_ = 0;
    bool zeroInTexts_ = false;
    std::vector<StatRow> rows_;
};
