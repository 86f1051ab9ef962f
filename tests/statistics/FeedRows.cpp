#include "tests/statistics/FeedRows.h"

#include "editor/SessionFeed.h"

void FeedFrom(SessionFeed& feed, const std::vector<StatRow>& rows)
{
    feed.setRows([&rows] { return static_cast<int>(rows.size()); },
                 [&rows](int index) { return rows.at(static_cast<std::size_t>(index)); });
}
