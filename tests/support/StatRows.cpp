#include "tests/support/StatRows.h"

#include <cstdio>
#include <iomanip>

StatRow connectionRow(const std::string& connect, const std::string& online,
                      const std::string& disconnect, const std::string& payment,
                      const std::string& traffic)
{
    return StatRow{connect, {online, disconnect, payment, traffic}, -1};
}

std::vector<StatRow> connectionRows(int count, int seed)
{
    std::vector<StatRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    char connect[32];
    char disconnect[32];
    for (int n = 0; n < count; ++n) {
        const int day = (n + seed) % 28 + 1;
        const int second = (n * 7 + seed) % 60;
        std::snprintf(connect, sizeof connect, "%02d.03.2004  21:05:%02d", day, second);
        std::snprintf(disconnect, sizeof disconnect, "%02d.03.2004  23:35:%02d", day, second);
        rows.push_back(connectionRow(connect, "02:30:00", disconnect,
                                     std::to_string(n % 1000) + ".50",
                                     std::to_string(n * 13 + seed)));
    }
    return rows;
}

std::vector<StatRow> rowsWithFindings()
{
    const StatRow good =
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534");
    StatRow fiveSubItems = good;
    fiveSubItems.subItems.push_back("extra");
    return {
        good,
        fiveSubItems,
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:10", "12.50", "1534"),
        connectionRow("07.13.2004  21:05:09", "02:30", "", "5.555", "1534"),
        StatRow{"", {}, -1},
    };
}

std::vector<StatRow> minuteRows()
{
    constexpr int March = 32768;
    constexpr int April = 32766;
    std::vector<StatRow> rows;
    rows.reserve(March + April + 1);
    char connect[32];
    char disconnect[32];
    for (int n = 0; n < March + April; ++n) {
        const int month = n < March ? 3 : 4;
        const int day = n % 30 + 1;
        const int hour = n / 30 % 24;
        const int minute = n / 720 % 59;
        std::snprintf(connect, sizeof connect, "%02d.%02d.2004  %02d:%02d:00", day, month, hour,
                      minute);
        std::snprintf(disconnect, sizeof disconnect, "%02d.%02d.2004  %02d:%02d:00", day, month,
                      hour, minute + 1);
        rows.push_back(connectionRow(connect, "00:01:00", disconnect, "0.01", "1"));
    }
    rows.push_back(StatRow{"не дата", {"00:01:00"}, -1});
    return rows;
}

namespace {

void printText(const std::string& text, std::ostream* out)
{
    *out << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            *out << c;
        else
            *out << "\\x" << std::hex << std::setw(2) << std::setfill('0') << unsigned{byte}
                 << std::dec;
    }
    *out << '"';
}

} // namespace

void PrintTo(const StatRow& row, std::ostream* out)
{
    *out << "{image " << row.imageIndex << ", caption ";
    if (row.caption.size() > 40)
        *out << row.caption.size() << " bytes";
    else
        printText(row.caption, out);
    *out << ", " << row.subItems.size() << " sub-items";
    if (row.subItems.size() <= 8) {
        for (const std::string& text : row.subItems) {
            *out << ' ';
            printText(text.size() > 40 ? text.substr(0, 40) : text, out);
        }
    }
    *out << '}';
}
