#include "ledger/RowLine.h"

std::string RowLineText(std::size_t row, std::string_view text)
{
    std::string line = "строка " + std::to_string(row) + ": ";
    line += text;
    return line;
}
