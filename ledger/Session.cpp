#include "ledger/Session.h"

#include "ledger/RowCheck.h"
#include "statfile/StatRowSource.h"

std::vector<UnreadableRow> readEachSession(const RowSource& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    std::vector<UnreadableRow> unreadable;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        if (!deriveDisconnect) {
            if (const std::optional<Session> session = readSession(row, i + 1)) {
                onSession(*session);
                continue;
            }
        }
        RowReading reading = readRow(row, i + 1, deriveDisconnect);
        if (reading.session) {
            onSession(*reading.session);
        } else {
            // A row that gives no session has at least one shape or field finding, listed first.
            unreadable.push_back({i + 1, std::move(reading.findings.front().text)});
        }
    }
    return unreadable;
}

std::vector<UnreadableRow> readEachSession(const std::vector<StatRow>& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    return readEachSession(StatRowSource(rows), deriveDisconnect, onSession);
}

SessionList readSessions(const RowSource& rows)
{
    SessionList list;
    list.sessions.reserve(rows.rowCount());
    list.unreadable = readEachSession(
        rows, true, [&](const Session& session) { list.sessions.push_back(session); });
    return list;
}

SessionList readSessions(const std::vector<StatRow>& rows)
{
    return readSessions(StatRowSource(rows));
}
