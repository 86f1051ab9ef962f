#include "examples/MonthData.h"

#include "rules/Disconnect.h"
#include "rules/FieldRules.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A small fixed generator, so the example file does not change between runs
// or standard libraries.
class Lcg
{
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    int below(int n) // 0 .. n-1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }
    int between(int low, int high) { return low + below(high - low + 1); } // both included

private:
    std::uint32_t state_;
};

struct Month
{
    int month;
    int year;
    int firstWeekday; // of the 1st: 0 Sunday, 1 Monday, ... 6 Saturday
};

std::string momentText(const Month& m, int day, int seconds)
{
    return TwoDigits(static_cast<unsigned>(day)) + "." + TwoDigits(static_cast<unsigned>(m.month)) +
           "." + std::to_string(m.year) + "  " + TimeText(static_cast<unsigned>(seconds));
}

// Kopecks as the payment field stores them: "12.50", "0.35".
std::string moneyText(int kopecks)
{
    return std::to_string(kopecks / 100) + "." + TwoDigits(static_cast<unsigned>(kopecks % 100));
}

// Appends the month's connections, at most until `rows` holds `limit`. `busyUntil` counts
// seconds from the month's start and carries a connection's end into the next month.
void appendMonth(Lcg& random, const Month& m, int& busyUntil, std::vector<StatRow>& rows,
                 std::size_t limit)
{
    constexpr int daySeconds = 24 * 3600;
    const int days = DaysInMonth(m.month, m.year);
    for (int day = 1; day <= days && rows.size() < limit; ++day) {
        const int weekday = (m.firstWeekday + day - 1) % 7;
        const bool weekend = weekday == 6 || weekday == 0;
        const int sessions = random.between(weekend ? 2 : 1, weekend ? 4 : 3);
        for (int n = 0; n < sessions && rows.size() < limit; ++n) {
            // Mornings and lunch on weekends, otherwise mostly the evening.
            const int hour = n == 0 && weekend ? random.between(9, 13)
                             : n == 0          ? random.between(7, 9)
                                               : random.between(18, 23);
            int start = (day - 1) * daySeconds + hour * 3600 + random.below(3600);
            if (start < busyUntil)
                start = busyUntil + random.between(120, 1800);
            const int online = random.below(5) == 0 ? random.between(60, 600)     // mail only
                                                    : random.between(900, 10800); // browsing
            busyUntil = start + online;

            const int startDay = start / daySeconds + 1;
            if (startDay > days)
                break;
            const int startSecond = start % daySeconds;
            // 35 kopecks a minute by day, 25 from 20:00 to 08:00; a started minute counts.
            const int minutes = (online + 59) / 60;
            const int rate = startSecond >= 8 * 3600 && startSecond < 20 * 3600 ? 35 : 25;
            // A 48k modem moves up to about 5 kB a second; most of the time the line idles.
            const int traffic = online * random.between(5, 30) / 10;

            StatRow row;
            row.caption = momentText(m, startDay, startSecond);
            const std::string time = TimeText(static_cast<unsigned>(online));
            // The disconnect moment as the editor derives it from the two fields.
            const Derived disconnect = DeriveDisconnectText(row.caption, "0" + time);
            row.subItems = {time, disconnect.text.value_or(std::string()),
                            moneyText(minutes * rate), std::to_string(traffic)};
            row.imageIndex = -1;
            rows.push_back(row);
        }
    }
    busyUntil -= days * daySeconds;
}

// 1 March 2004 was a Monday.
constexpr Month FirstMonth{3, 2004, 1};
constexpr std::uint32_t Seed = 20040301u;

} // namespace

std::vector<StatRow> monthOfConnections()
{
    Lcg random(Seed);
    std::vector<StatRow> rows;
    int busyUntil = 0;
    appendMonth(random, FirstMonth, busyUntil, rows, SIZE_MAX);
    return rows;
}

std::vector<StatRow> connections(std::size_t count)
{
    Lcg random(Seed);
    std::vector<StatRow> rows;
    rows.reserve(count);
    int busyUntil = 0;
    for (Month m = FirstMonth; rows.size() < count;) {
        appendMonth(random, m, busyUntil, rows, count);
        m.firstWeekday = (m.firstWeekday + DaysInMonth(m.month, m.year)) % 7;
        m.year += m.month / 12;
        m.month = m.month % 12 + 1;
    }
    return rows;
}
