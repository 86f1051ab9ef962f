#include "ledger/Session.h"

#include "ledger/RowCheck.h"

std::vector<UnreadableRow> ReadEachSession(const std::vector<StatRow>& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    std::vector<UnreadableRow> unreadable;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowReading reading = ReadRow(rows[i], i + 1, deriveDisconnect);
        if (reading.session) {
            onSession(*reading.session);
        } else {
            // A row that gives no session has at least one shape or field finding, listed first.
            unreadable.push_back({i + 1, std::move(reading.findings.front().text)});
        }
    }
    return unreadable;
}

SessionList ReadSessions(const std::vector<StatRow>& rows)
{
    SessionList list;
    list.sessions.reserve(rows.size());
    list.unreadable = ReadEachSession(
        rows, true, [&](const Session& session) { list.sessions.push_back(session); });
    return list;
}
