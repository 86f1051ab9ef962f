#include "ledger/Session.h"

#include "ledger/RowCheck.h"

SessionList ReadSessions(const std::vector<StatRow>& rows)
{
    SessionList list;
    list.sessions.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowReading reading = ReadRow(rows[i], i + 1);
        if (reading.session) {
            list.sessions.push_back(*reading.session);
        } else {
            // A row that gives no session has at least one shape or field finding, listed first.
            list.unreadable.push_back({i + 1, std::move(reading.findings.front().text)});
        }
    }
    return list;
}
