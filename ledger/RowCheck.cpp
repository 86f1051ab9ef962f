#include "ledger/RowCheck.h"

#include "ledger/Cp1251.h"
#include "ledger/FieldReaders.h"
#include "ledger/LedgerMessages.h"
#include "rules/Disconnect.h"
#include "rules/Messages.h"

namespace {

enum SubItem : std::size_t
{
    Online,
    Disconnect,
    Payment,
    Traffic,
    SubItemCount
};

template <typename T>
bool Keep(const FieldRead<T>& read, RowReading& reading, std::size_t number)
{
    if (!read.value) {
        reading.findings.push_back({number, FindingKind::Field, read.reason});
    }
    return read.value.has_value();
}

// The disconnect text the editor would show for this connect moment and online time.
std::string ExpectedDisconnect(const StatRow& row)
{
    const Derived derived = DeriveDisconnectText(row.caption, row.subItems[Online]);
    return derived.text ? *derived.text : NoDerivedDisconnect;
}

} // namespace

RowReading ReadRow(const StatRow& row, std::size_t number, bool deriveDisconnect)
{
    RowReading reading;
    const std::size_t count = row.subItems.size();
    if (count != SubItemCount) {
        reading.findings.push_back(
            {number, FindingKind::Shape, FillPlaceholder(ShapeMessage, std::to_string(count))});
    }
    // Every text that is there is read, so that one pass names every fault of the row.
    static const std::string missing;
    const auto text = [&](std::size_t index) -> const std::string& {
        return index < count ? row.subItems[index] : missing;
    };
    const auto connect = ReadConnectField(row.caption);
    const auto online = ReadOnlineField(text(Online));
    const auto disconnect = ReadDisconnectField(text(Disconnect));
    const auto payment = ReadPaymentField(text(Payment));
    const auto traffic = ReadTrafficField(text(Traffic));

    bool readable = Keep(connect, reading, number);
    readable = (count > Online && Keep(online, reading, number)) && readable;
    readable = (count > Disconnect && Keep(disconnect, reading, number)) && readable;
    readable = (count > Payment && Keep(payment, reading, number)) && readable;
    readable = (count > Traffic && Keep(traffic, reading, number)) && readable;
    if (!readable) {
        return reading;
    }

    Session session{number,         *connect.value, *online.value, *disconnect.value,
                    *payment.value, *traffic.value, true};
    if (deriveDisconnect) {
        const std::string& stored = row.subItems[Disconnect];
        const std::string expected = ExpectedDisconnect(row);
        if (expected != stored) {
            session.disconnectFollows = false;
            const std::string message =
                FillPlaceholder(DisconnectMismatchMessage, Cp1251ToUtf8(stored));
            reading.findings.push_back(
                {number, FindingKind::Disconnect, FillPlaceholder(message, expected)});
        }
    }
    reading.session = session;
    return reading;
}

std::vector<RowFinding> CheckRows(const std::vector<StatRow>& rows)
{
    std::vector<RowFinding> findings;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowReading reading = ReadRow(rows[i], i + 1);
        for (RowFinding& finding : reading.findings) {
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}
