#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "строка 3: …": a finding or a refusal named by its row (from 1), as the command line and the
// window show them; UTF-8, without a line break.
std::string rowLineText(std::size_t row, std::string_view text);
