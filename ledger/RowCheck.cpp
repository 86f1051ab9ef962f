#include "ledger/RowCheck.h"

#include "ledger/Cp1251.h"
#include "ledger/FieldReaders.h"
#include "ledger/LedgerMessages.h"
#include "ledger/QuotedText.h"
#include "rules/Disconnect.h"
#include "rules/Messages.h"
#include "statfile/StatRowSource.h"

#include <array>
#include <string_view>

namespace {

enum SubItem : std::size_t
{
    Online,
    Disconnect,
    Payment,
    Traffic,
    SubItemCount
};

// The texts a connection row has; sub-items the row does not have are empty.
struct RowTexts
{
    std::string_view caption;
    std::array<std::string_view, SubItemCount> subItems;
    std::size_t subItemCount = 0;
};

RowTexts textsOf(const RowView& row)
{
    RowTexts texts{row.caption(), {}, row.subItemCount()};
    RowView::SubItems walk = row.subItems();
    for (std::size_t i = 0; i < SubItemCount && i < texts.subItemCount; ++i)
        texts.subItems[i] = walk.next();
    return texts;
}

template <typename T>
bool keep(const FieldRead<T>& read, RowReading& reading, std::size_t number)
{
    if (!read.value)
        reading.findings.push_back({number, FindingKind::Field, read.reason});
    return read.value.has_value();
}

// The disconnect text the editor would show for this connect moment and online time, from the
// numbers already read.
std::string expectedDisconnect(const Moment& connect, std::int64_t onlineSeconds)
{
    const DateTimeParts parts{connect.date.day, connect.date.month, connect.date.year,
                              connect.hour,     connect.minute,     connect.second};
    std::optional<std::string> text = DeriveDisconnectFromParts(parts, onlineSeconds);
    return text ? std::move(*text) : NoDerivedDisconnect;
}

// The session of a row of the editor's shape whose texts all read, with no reasons made.
std::optional<Session> sessionOf(const RowTexts& row, std::size_t number)
{
    if (row.subItemCount != SubItemCount)
        return std::nullopt;
    const auto connect = connectValue(row.caption);
    const auto online = onlineValue(row.subItems[Online]);
    const auto disconnect = disconnectValue(row.subItems[Disconnect]);
    const auto payment = paymentValue(row.subItems[Payment]);
    const auto traffic = trafficValue(row.subItems[Traffic]);
    if (!connect || !online || !disconnect || !payment || !traffic)
        return std::nullopt;
    return Session{number, *connect, *online, *disconnect, *payment, *traffic, true};
}

// Compares the stored disconnect moment with the derived one.
void checkDisconnect(const RowTexts& row, Session& session, RowReading& reading)
{
    const std::string_view stored = row.subItems[Disconnect];
    const std::string expected = expectedDisconnect(session.connect, session.onlineSeconds);
    if (expected != stored) {
        session.disconnectFollows = false;
        const std::string message = FillPlaceholder(DisconnectMismatchMessage, quotedText(stored));
        reading.findings.push_back(
            {session.row, FindingKind::Disconnect, FillPlaceholder(message, expected)});
    }
}

RowReading readTexts(const RowTexts& row, std::size_t number, bool deriveDisconnect)
{
    RowReading reading;
    // Most rows read: their texts are checked once, and no reason is made.
    if (std::optional<Session> session = sessionOf(row, number)) {
        if (deriveDisconnect)
            checkDisconnect(row, *session, reading);
        reading.session = session;
        return reading;
    }
    const std::size_t count = row.subItemCount;
    if (count != SubItemCount) {
        reading.findings.push_back(
            {number, FindingKind::Shape, FillPlaceholder(ShapeMessage, std::to_string(count))});
    }
    // Every text that is there is read, so that one pass names every fault of the row.
    const auto connect = readConnectView(row.caption);
    const auto online = readOnlineView(row.subItems[Online]);
    const auto disconnect = readDisconnectView(row.subItems[Disconnect]);
    const auto payment = readPaymentView(row.subItems[Payment]);
    const auto traffic = readTrafficView(row.subItems[Traffic]);

    bool readable = keep(connect, reading, number);
    readable = (count > Online && keep(online, reading, number)) && readable;
    readable = (count > Disconnect && keep(disconnect, reading, number)) && readable;
    readable = (count > Payment && keep(payment, reading, number)) && readable;
    readable = (count > Traffic && keep(traffic, reading, number)) && readable;
    if (!readable)
        return reading;

    // A row of another shape, or a disconnect text in the short form of a year below 1000.
    Session session{number,         *connect.value, *online.value, *disconnect.value,
                    *payment.value, *traffic.value, true};
    if (deriveDisconnect)
        checkDisconnect(row, session, reading);
    reading.session = session;
    return reading;
}

} // namespace

std::optional<Session> readSession(const RowView& row, std::size_t number)
{
    return sessionOf(textsOf(row), number);
}

RowReading readRow(const RowView& row, std::size_t number, bool deriveDisconnect)
{
    return readTexts(textsOf(row), number, deriveDisconnect);
}

RowReading readRow(const StatRow& row, std::size_t number, bool deriveDisconnect)
{
    return readRow(RowView(row), number, deriveDisconnect);
}

RowReading readRow(const RowSource& rows, std::size_t indexRow, bool deriveDisconnect)
{
    return readRow(rows.row(indexRow), indexRow + 1, deriveDisconnect);
}

std::vector<RowFinding> checkRows(const RowSource& rows)
{
    std::vector<RowFinding> findings;
    for (std::size_t i = 0; i < rows.rowCount(); ++i) {
        RowReading reading = readRow(rows, i);
        for (RowFinding& finding : reading.findings)
            findings.push_back(std::move(finding));
    }
    return findings;
}

std::vector<RowFinding> checkRows(const std::vector<StatRow>& rows)
{
    return checkRows(StatRowSource(rows));
}
