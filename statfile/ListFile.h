#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The list-file ("LVF") format of statistics files. Texts are the file's bytes.
struct StatRow
{
    std::string caption;
    std::vector<std::string> subItems;
    std::int32_t imageIndex = -1;
};

enum class ListFileError
{
    None,
    NotListFile,
    Truncated,
    TooLarge
};

struct ReadResult
{
    std::vector<StatRow> rows;
    ListFileError error = ListFileError::None;
};
ReadResult ReadListFile(std::string_view bytes); // rows empty unless error is None

struct WriteResult
{
    std::string bytes;
    ListFileError error = ListFileError::None;
};
WriteResult WriteListFile(const std::vector<StatRow>& rows);
