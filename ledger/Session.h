#pragma once

#include "ledger/Moment.h"
#include "statfile/ListFile.h"
#include "statfile/RowSource.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One connection as numbers, read from a row whose texts all pass the field rules.
struct Session
{
    std::size_t row = 0; // from 1, in file order
    Moment connect;
    std::int64_t onlineSeconds = 0;
    Moment disconnect; // as stored
    std::int64_t paymentCents = 0;
    std::int64_t trafficKb = 0;
    // The stored disconnect text is the one derived from connect moment and online time.
    bool disconnectFollows = true;
};

// A row that gives no session, with the first reason found (UTF-8).
struct UnreadableRow
{
    std::size_t row = 0; // from 1
    std::string reason;
};

struct SessionList
{
    std::vector<Session> sessions; // in file order
    std::vector<UnreadableRow> unreadable;
};

// A row is read when it has at least four sub-items and connect moment, online time,
// disconnect moment, payment and traffic all read; further sub-items are ignored.
SessionList readSessions(const std::vector<StatRow>& rows);
// The same for rows wherever they are kept, such as a ListIndex over a file's bytes, with no
// rows built.
SessionList readSessions(const RowSource& rows);

// Reads the rows one at a time for readers that keep no list: `onSession` gets every session in
// file order; the rows that give none are returned. Totals alone may leave `deriveDisconnect`
// off: comparing stored and derived disconnect moments is the costliest part of reading.
std::vector<UnreadableRow> readEachSession(const std::vector<StatRow>& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession);
std::vector<UnreadableRow> readEachSession(const RowSource& rows, bool deriveDisconnect,
                                           const std::function<void(const Session&)>& onSession);
