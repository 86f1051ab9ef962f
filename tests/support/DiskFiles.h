#pragma once

#include <QString>
#include <string>

// Files on disk, written and read whole.
namespace fixture {

bool writeFile(const QString& path, const std::string& bytes);
std::string readFile(const QString& path); // empty when missing

} // namespace fixture
