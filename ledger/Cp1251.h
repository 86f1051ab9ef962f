#pragma once

#include <string>
#include <string_view>

// Windows-1251 (the texts of statistics files) to and from UTF-8, by a fixed table, so that a
// round trip gives back every byte. The one byte the code page leaves without a character,
// 0x98, stands for the C1 control U+0098, as in the WHATWG table of this code page.

char32_t cp1251CodePoint(unsigned char byte);
void appendUtf8(std::string& out, char32_t codePoint);
// The UTF-8 form of one byte: one to three bytes.
std::string_view cp1251ByteAsUtf8(unsigned char byte);
void appendCp1251AsUtf8(std::string& out, std::string_view bytes);
std::string cp1251ToUtf8(std::string_view bytes);

struct Cp1251Encoding
{
    std::string bytes;
    std::string problem; // UTF-8; empty when every character was encoded
};
// Refuses a text that is not UTF-8 or holds a character the code page lacks.
Cp1251Encoding utf8ToCp1251(std::string_view utf8);

// A UTF-8 text as a statistics file is to hold it, into `bytes` (what it held is replaced, its
// room kept for the next text). Returns why the file cannot hold it as given (UTF-8), empty when
// it can: no Windows-1251 form, a zero character, at which the file's readers end the text, or
// more than 65535 bytes. The first of these in the text is named; encoding stops there, so a
// text far too long costs no more than the limit.
std::string listTextFromUtf8(std::string_view utf8, std::string& bytes);

// Whether `text` is UTF-8 throughout: no malformed, overlong or surrogate sequence.
bool isUtf8(std::string_view text);
