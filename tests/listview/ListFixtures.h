#pragma once

#include <QString>
#include <string>

// List files on disk.
namespace fixture {

bool writeFile(const QString& path, const std::string& bytes);
std::string readFile(const QString& path); // empty when missing

} // namespace fixture

class TSmartListView;
// The text of a cell as the list shows it; row from 0, column from 1.
QString shown(const TSmartListView& list, int row, int column);
