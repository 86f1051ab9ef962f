#pragma once

#include "statfile/ListFile.h"

#include <cstddef>
#include <string>
#include <string_view>

// What reading a list file found, with where a cut file ends.
struct ListFileCheck
{
    ListFileError error = ListFileError::None;
    std::size_t size = 0;          // bytes in the file
    bool countComplete = true;     // the row count field is whole
    std::size_t announcedRows = 0; // the row count the file states
    std::size_t completeRows = 0;  // rows whose records are whole
};

ListFileCheck checkListFile(std::string_view bytes);

// The finding as a line of text (UTF-8); empty when the format is sound.
std::string listFileProblem(const ListFileCheck& check);
