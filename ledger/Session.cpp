#include "ledger/Session.h"

#include "ledger/RowCheck.h"
#include "statfile/StatRowSource.h"

std::vector<UnreadableRow> ReadEachSession(const RowSource& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    std::vector<UnreadableRow> unreadable;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        const RowView row = rows.row(i);
        if (!deriveDisconnect) {
            if (const std::optional<Session> session = ReadSession(row, i + 1)) {
                onSession(*session);
                continue;
            }
        }
        RowReading reading = ReadRow(row, i + 1, deriveDisconnect);
        if (reading.session) {
            onSession(*reading.session);
        } else {
            // A row that gives no session has at least one shape or field finding, listed first.
            unreadable.push_back({i + 1, std::move(reading.findings.front().text)});
        }
    }
    return unreadable;
}

std::vector<UnreadableRow> ReadEachSession(const std::vector<StatRow>& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    return ReadEachSession(StatRowSource(rows), deriveDisconnect, onSession);
}

SessionList ReadSessions(const RowSource& rows)
{
    SessionList list;
    list.sessions.reserve(rows.rowCount());
    list.unreadable = ReadEachSession(
        rows, true, [&](const Session& session) { list.sessions.push_back(session); });
    return list;
}

SessionList ReadSessions(const std::vector<StatRow>& rows)
{
    return ReadSessions(StatRowSource(rows));
}
