#pragma once

#include "ledger/Cp1251.h"

#include <string_view>

// A UTF-8 text as a statistics file is to hold it: its Windows-1251 bytes, or why the file
// cannot hold it as given (no Windows-1251 form, a zero byte, at which the file's readers end
// the text, or more than 65535 bytes).
Cp1251Encoding ListTextFromUtf8(std::string_view utf8);
