#pragma once

#include "ledger/TextOutput.h"
#include "statfile/RowSource.h"

#include <cstddef>
#include <vector>

// The two export forms, written into `out` row by row; row texts go from Windows-1251 to UTF-8
// straight into the output.

inline constexpr const char* CsvHeader = "connect,online,disconnect,payment,traffic";

// RFC 4180: the header "connect,online,disconnect,payment,traffic", then one line per row with
// its caption and first four sub-items as stored (missing ones empty); lines end in CRLF.
void exportCsv(const RowSource& rows, TextOutput& out);

// The rows CSV cannot carry whole (not four sub-items, or an image index other than -1),
// numbered from 1.
std::vector<std::size_t> rowsCsvLoses(const RowSource& rows);

// A JSON array of {"caption": …, "subItems": […], "imageIndex": …}, one row a line; every row
// is kept exactly, whatever its shape.
void exportJson(const RowSource& rows, TextOutput& out);
