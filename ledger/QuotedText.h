#pragma once

#include <string>
#include <string_view>

// A text as a message quotes it: in UTF-8, at most its first 40 characters, with "…" after a
// cut, so that a refusal of a long text stays one short line.
std::string quotedText(std::string_view cp1251);
std::string quotedUtf8(std::string_view utf8);
