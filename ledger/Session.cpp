#include "ledger/Session.h"

#include "ledger/RowCheck.h"

namespace {

// `read(i)` reads row i (from 0).
template <typename ReadRowAt>
std::vector<UnreadableRow> EachSession(std::size_t rowCount, const ReadRowAt& read,
                                       const std::function<void(const Session&)>& onSession)
{
    std::vector<UnreadableRow> unreadable;
    for (std::size_t i = 0; i < rowCount; ++i) {
        RowReading reading = read(i);
        if (reading.session) {
            onSession(*reading.session);
        } else {
            // A row that gives no session has at least one shape or field finding, listed first.
            unreadable.push_back({i + 1, std::move(reading.findings.front().text)});
        }
    }
    return unreadable;
}

template <typename Rows>
SessionList SessionsOf(const Rows& rows, std::size_t rowCount)
{
    SessionList list;
    list.sessions.reserve(rowCount);
    list.unreadable = ReadEachSession(
        rows, true, [&](const Session& session) { list.sessions.push_back(session); });
    return list;
}

} // namespace

std::vector<UnreadableRow> ReadEachSession(const std::vector<StatRow>& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    return EachSession(
        rows.size(), [&](std::size_t i) { return ReadRow(rows[i], i + 1, deriveDisconnect); },
        onSession);
}

std::vector<UnreadableRow> ReadEachSession(const ListIndex& index, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession)
{
    return EachSession(
        index.rowCount(), [&](std::size_t i) { return ReadRow(index, i, deriveDisconnect); },
        onSession);
}

SessionList ReadSessions(const std::vector<StatRow>& rows)
{
    return SessionsOf(rows, rows.size());
}

SessionList ReadSessions(const ListIndex& index)
{
    return SessionsOf(index, index.rowCount());
}
