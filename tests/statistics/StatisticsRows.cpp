#include "tests/statistics/StatisticsRows.h"

#include "editor/SessionFeed.h"

StatRow Connection(const std::string& connect, const std::string& online,
                   const std::string& disconnect, const std::string& payment,
                   const std::string& traffic)
{
    return StatRow{connect, {online, disconnect, payment, traffic}, -1};
}

void FeedFrom(SessionFeed& feed, const std::vector<StatRow>& rows)
{
    feed.SetRows([&rows] { return static_cast<int>(rows.size()); },
                 [&rows](int index) { return rows.at(static_cast<std::size_t>(index)); });
}
