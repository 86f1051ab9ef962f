#pragma once

#include "ledger/RefusalList.h"

#include <cstddef>
#include <string>
#include <string_view>

// What an import made of its input, CSV or JSON alike.
struct RowImport
{
    enum class Unit
    {
        Lines,  // CSV: refusals name lines
        Records // JSON: refusals name records
    };
    Unit unit = Unit::Lines;
    // The statistics file of the accepted rows, to be used only when nothing was refused.
    std::string listBytes;
    std::size_t rowCount = 0;
    RefusalList refusals;

    // A refusal as a line of text: "строка 4: …", "запись 2: …", or the reason alone for the
    // input as a whole (UTF-8, no line end).
    std::string refusalLine(const ImportRefusal& refusal) const;
    // The closing line that counts the refused lines or records not shown; empty for none.
    std::string unshownLine() const;
};

// Either form an export writes, told apart by the content: a JSON array (after a byte-order
// mark and white space), else CSV.
RowImport importRows(std::string_view text);
