#pragma once

#include <string>
#include <string_view>

// Appends `utf8` as a JSON string. Control characters, C1 controls among them, are escaped,
// so that the text stays readable and keeps every character.
void AppendJsonString(std::string& out, std::string_view utf8);
