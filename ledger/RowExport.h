#pragma once

#include "statfile/ListFile.h"
#include "statfile/ListIndex.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

// The bytes of the two export forms; row texts go from Windows-1251 to UTF-8.

inline constexpr const char* CsvHeader = "connect,online,disconnect,payment,traffic";

// RFC 4180: the header "connect,online,disconnect,payment,traffic", then one line per row with
// its caption and first four sub-items as stored (missing ones empty); lines end in CRLF.
std::string ExportCsv(const std::vector<StatRow>& rows);
// The same over a list read straight from a file's bytes; a template only so that `{}` still
// means no rows, as for the overloads below.
template <std::same_as<ListIndex> Index>
std::string ExportCsv(const Index& index);

// The rows CSV cannot carry whole (not four sub-items, or an image index other than -1),
// numbered from 1.
std::vector<std::size_t> RowsCsvLoses(const std::vector<StatRow>& rows);
template <std::same_as<ListIndex> Index>
std::vector<std::size_t> RowsCsvLoses(const Index& index);

// A JSON array of {"caption": …, "subItems": […], "imageIndex": …}, one row a line; every row
// is kept exactly, whatever its shape.
std::string ExportJson(const std::vector<StatRow>& rows);
template <std::same_as<ListIndex> Index>
std::string ExportJson(const Index& index);
