#pragma once

#include "statfile/ListFile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Files for the fault tests: statistics rows and list files, and the bytes on disk.
class FaultFiles
{
public:
    // `count` rows as the editor writes them, told apart by `seed`.
    static std::vector<StatRow> connections(int count, int seed = 0);
    static std::string listFile(const std::vector<StatRow>& rows);
    // A 16-bit count or length as the file stores it, for files built byte by byte.
    static std::string u16(unsigned value);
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
