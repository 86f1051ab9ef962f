#include "tests/editor/faults/FaultFiles.h"

#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFile>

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
        connectionRows(below(12) + (connectionShaped ? 1 : 0), static_cast<int>(random() % 1000));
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
    std::string bytes = ListFileBytes::Of(rows);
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
