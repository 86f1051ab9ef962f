#pragma once

#include "ledger/RowImport.h"

#include <string_view>

// The exact form exportJson writes: an array of records {"caption": …, "subItems": […],
// "imageIndex": …}, keys in any order. Every row comes back as it was, of any shape. Refused:
// what is not that form (a key twice, a key of another name, a value of another kind) and what
// a statistics file cannot hold. Refusals name the record, from 1.
RowImport importJson(std::string_view utf8);
