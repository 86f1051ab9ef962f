#include "tests/faults/FaultFiles.h"

#include <QDir>
#include <QFile>
#include <cstdio>

std::vector<StatRow> FaultFiles::connections(int count, int seed)
{
    std::vector<StatRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    char caption[32];
    char end[32];
    for (int n = 0; n < count; ++n) {
        const int day = (n + seed) % 28 + 1;
        const int second = (n * 7 + seed) % 60;
        std::snprintf(caption, sizeof caption, "%02d.03.2004  21:05:%02d", day, second);
        std::snprintf(end, sizeof end, "%02d.03.2004  23:35:%02d", day, second);
        rows.push_back(StatRow{
            caption,
            {"02:30:00", end, std::to_string(n % 1000) + ".50", std::to_string(n * 13 + seed)},
            -1});
    }
    return rows;
}

std::string FaultFiles::listFile(const std::vector<StatRow>& rows)
{
    return WriteListFile(rows).bytes;
}

std::string FaultFiles::u16(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string FaultFiles::randomValidFile(std::mt19937& random, bool connectionShaped,
                                        std::size_t& rowsEnd)
{
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto text = [&]() {
        std::string t(static_cast<std::size_t>(below(4) == 0 ? below(300) : below(24)), 'x');
        for (char& c : t) {
            const int kind = below(4);
            c = static_cast<char>(kind == 0 ? 0x98 : kind == 1 ? '0' + below(10) : 1 + below(255));
        }
        return t;
    };
    std::vector<StatRow> rows =
        connections(below(12) + (connectionShaped ? 1 : 0), static_cast<int>(random() % 1000));
    for (StatRow& row : rows) {
        if (connectionShaped) {
            row.subItems[2] = text();
            row.subItems[3] = text();
        } else {
            row.caption = text();
            row.subItems.resize(static_cast<std::size_t>(below(7)));
            for (std::string& s : row.subItems)
                s = text();
        }
        row.imageIndex = below(3) == 0 ? -1 : static_cast<std::int32_t>(random());
    }
    std::string bytes = listFile(rows);
    rowsEnd = bytes.size();
    if (below(3) == 0)
        bytes += text() + std::string(1, '\0');
    return bytes;
}

bool FaultFiles::write(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size && file.flush();
}

std::optional<std::string> FaultFiles::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QStringList FaultFiles::entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
