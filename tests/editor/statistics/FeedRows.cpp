#include "tests/editor/statistics/FeedRows.h"

#include "editor/SessionFeed.h"
#include "ledger/RowCheck.h"

void feedFrom(SessionFeed& feed, const std::vector<StatRow>& rows)
{
    feed.setRows([&rows] { return static_cast<int>(rows.size()); },
                 [&rows](int index) {
                     const auto at = static_cast<std::size_t>(index);
                     return readRow(rows.at(at), at + 1, false);
                 });
}
