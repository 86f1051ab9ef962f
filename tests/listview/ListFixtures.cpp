#include "tests/listview/ListFixtures.h"

#include "controls/SmartListView.h"

#include <QFile>

namespace fixture {

std::string u16(unsigned value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string i32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
}

std::string text(const std::string& bytes)
{
    return u16(static_cast<unsigned>(bytes.size())) + bytes;
}

std::string record(const StatRow& row)
{
    std::string bytes =
        u16(static_cast<unsigned>(row.subItems.size())) + i32(row.imageIndex) + text(row.caption);
    for (const std::string& sub : row.subItems)
        bytes += text(sub);
    return bytes;
}

std::string listFile(const std::vector<StatRow>& rows)
{
    std::string bytes = "LVF" + u16(static_cast<unsigned>(rows.size()));
    for (const StatRow& row : rows)
        bytes += record(row);
    return bytes;
}

StatRow connection(const std::string& connect, const std::string& online)
{
    return {connect, {online, connect, "0001.50", "000123"}, -1};
}

bool writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(bytes.data(), size) == size;
}

std::string readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace fixture

void PrintTo(const ListError& error, std::ostream* os)
{
    *os << '"' << error.message.toStdString() << '"';
}
