#pragma once

#include <optional>
#include <string_view>

// Reads the characters at positions first to last (from 1) of `text` as a decimal integer.
// Only a non-empty run of the digits 0-9 can be read: no sign, no spaces, no other
// characters, and the value must fit an int. A range that does not lie wholly inside the
// text cannot be read either, so a text of the wrong shape never passes by reading a
// shorter range.
std::optional<int> ReadDecimal(std::string_view text, int first, int last);

// The same rule for a whole text.
std::optional<int> ReadDigits(std::string_view digits);
