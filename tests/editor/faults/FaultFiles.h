#pragma once

#include "statfile/ListFile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Files for the fault tests: list files as other programs may write them, and the bytes on disk.
class FaultFiles
{
public:
    // A file as another program may have written it: 0 to 6 sub-items, any image index,
    // texts of any bytes but zero (0x98 and other bytes Windows-1251 leaves unmapped
    // included), sometimes bytes behind the last row. `connectionShaped`: every row has a
    // connect moment and four sub-items, of which time online and disconnect moment are
    // well-formed, as the editor can show them. `rowsEnd` gets the offset behind the last row.
    static std::string randomValidFile(std::mt19937& random, bool connectionShaped,
                                       std::size_t& rowsEnd);

    static bool write(const QString& path, const std::string& bytes);
    static std::optional<std::string> read(const QString& path); // nothing: no such file
    static QStringList entries(const QString& folder);           // names, sorted
};
