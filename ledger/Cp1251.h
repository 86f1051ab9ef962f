#pragma once

#include <string>
#include <string_view>

// Windows-1251 (the texts of statistics files) to and from UTF-8, by a fixed table, so that a
// round trip gives back every byte. The one byte the code page leaves without a character,
// 0x98, stands for the C1 control U+0098, as in the WHATWG table of this code page.

char32_t Cp1251CodePoint(unsigned char byte);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string Cp1251ToUtf8(std::string_view bytes);

struct Cp1251Encoding
{
    std::string bytes;
    std::string problem; // UTF-8; empty when every character was encoded
};
// Refuses a text that is not UTF-8 or holds a character the code page lacks.
Cp1251Encoding Utf8ToCp1251(std::string_view utf8);
