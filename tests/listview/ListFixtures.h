#pragma once

#include <QString>
#include <ostream>
#include <string>

// List files on disk.
namespace fixture {

bool writeFile(const QString& path, const std::string& bytes);
std::string readFile(const QString& path); // empty when missing

} // namespace fixture

struct ListError;
// Shows the message when an expectation on a load or save fails.
void PrintTo(const ListError& error, std::ostream* os);
