#pragma once

#include "statfile/ListFile.h"

#include <QString>
#include <ostream>
#include <string>

// Bytes of list files laid out by hand, independent of the writer under test.
namespace fixture {

std::string u16(unsigned value);
std::string i32(std::int32_t value);
std::string text(const std::string& bytes); // 2-byte length, then the bytes
std::string record(const StatRow& row);     // one row record
std::string listFile(const std::vector<StatRow>& rows);

// A row as the editor makes it: four sub-items, image index -1.
StatRow connection(const std::string& connect, const std::string& online = "01:00:00");

bool writeFile(const QString& path, const std::string& bytes);
std::string readFile(const QString& path); // empty when missing

} // namespace fixture

struct ListError;
// Shows the message when an expectation on a load or save fails.
void PrintTo(const ListError& error, std::ostream* os);
