#pragma once

#include "ledger/Session.h"
#include "statfile/ListFile.h"
#include "statfile/RowSource.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class FindingKind
{
    Shape,     // not four sub-items
    Field,     // a text that does not read
    Disconnect // the stored disconnect moment does not follow from connect and online time
};

struct RowFinding
{
    std::size_t row = 0; // from 1
    FindingKind kind = FindingKind::Field;
    std::string text; // UTF-8
};

// Everything found in one row, and its session when the row reads (see readSessions).
struct RowReading
{
    std::optional<Session> session;
    std::vector<RowFinding> findings;
};

// Without `deriveDisconnect` the stored disconnect moment is read but not compared with the
// derived one: no Disconnect finding, and the session's disconnectFollows stays true.
RowReading readRow(const RowView& row, std::size_t number, bool deriveDisconnect = true);
// The session of a row of the editor's shape whose texts all read, its disconnect moment not
// compared; nothing for any other row, which readRow tells about. No finding is made, so that
// readers of totals pay for reasons only where a row does not read.
std::optional<Session> readSession(const RowView& row, std::size_t number);
RowReading readRow(const StatRow& row, std::size_t number, bool deriveDisconnect = true);
// Row `indexRow` (from 0) of a list; its findings and session are numbered indexRow + 1.
RowReading readRow(const RowSource& rows, std::size_t indexRow, bool deriveDisconnect = true);

// Every finding of every row, in file order.
std::vector<RowFinding> checkRows(const RowSource& rows);
std::vector<RowFinding> checkRows(const std::vector<StatRow>& rows);
