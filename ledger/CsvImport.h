#pragma once

#include "statfile/ListFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A line of the input that was refused; the header is line 1, and a record that holds line
// breaks counts from the line it starts on. Line 0 stands for the input as a whole.
struct ImportRefusal
{
    std::size_t line = 0;
    std::string reason; // UTF-8
};

struct RowImport
{
    std::vector<StatRow> rows;
    std::vector<ImportRefusal> refusals; // rows are to be used only when this is empty
};

// The checked form: RFC 4180 in UTF-8 (a byte-order mark and bare LF line ends are accepted,
// empty lines are skipped) with the header "connect,online,disconnect,payment,traffic". A
// record is refused when its connect or online text fails the editor's checks, when payment
// or traffic do not read as the fields hold them, or when a text has no Windows-1251 form.
// Accepted texts are kept exactly, the disconnect text unchecked.
RowImport ImportCsv(std::string_view utf8);
