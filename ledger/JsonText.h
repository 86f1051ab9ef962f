#pragma once

#include <string>
#include <string_view>

// Appends `utf8` as a JSON string. Control characters, C1 controls among them, are escaped,
// so that the text stays readable and keeps every character.
void appendJsonString(std::string& out, std::string_view utf8);

// The same for a text in Windows-1251, converted to UTF-8 on the way.
void appendJsonCp1251(std::string& out, std::string_view bytes);
