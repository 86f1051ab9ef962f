#include "examples/MonthData.h"

#include "rules/Disconnect.h"
#include "rules/FieldRules.h"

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

std::string momentText(int day, int seconds)
{
    return TwoDigits(static_cast<unsigned>(day)) + ".03.2004  " +
           TimeText(static_cast<unsigned>(seconds));
}

// Kopecks as the payment field stores them: "12.50", "0.35".
std::string moneyText(int kopecks)
{
    return std::to_string(kopecks / 100) + "." + TwoDigits(static_cast<unsigned>(kopecks % 100));
}

} // namespace

std::vector<StatRow> MonthOfConnections()
{
    constexpr int daySeconds = 24 * 3600;
    Lcg random(20040301u);
    std::vector<StatRow> rows;
    int busyUntil = 0; // seconds since 1 March 00:00 when the line is free again

    for (int day = 1; day <= 31; ++day) {
        const int weekday = day % 7; // 1 March 2004 was a Monday: 6 and 0 are the weekend
        const bool weekend = weekday == 6 || weekday == 0;
        const int sessions = random.between(weekend ? 2 : 1, weekend ? 4 : 3);
        for (int n = 0; n < sessions; ++n) {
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
            if (startDay > 31)
                break;
            const int startSecond = start % daySeconds;
            // 35 kopecks a minute by day, 25 from 20:00 to 08:00; a started minute counts.
            const int minutes = (online + 59) / 60;
            const int rate = startSecond >= 8 * 3600 && startSecond < 20 * 3600 ? 35 : 25;
            // A 48k modem moves up to about 5 kB a second; most of the time the line idles.
            const int traffic = online * random.between(5, 30) / 10;

            StatRow row;
            row.caption = momentText(startDay, startSecond);
            const std::string time = TimeText(static_cast<unsigned>(online));
            // The disconnect moment as the editor derives it from the two fields.
            const Derived disconnect = DeriveDisconnectText(row.caption, "0" + time);
            row.subItems = {time, disconnect.text.value_or(std::string()),
                            moneyText(minutes * rate), std::to_string(traffic)};
            row.imageIndex = -1;
            rows.push_back(row);
        }
    }
    return rows;
}
