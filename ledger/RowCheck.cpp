#include "ledger/RowCheck.h"

#include "ledger/Cp1251.h"
#include "ledger/FieldReaders.h"
#include "ledger/LedgerMessages.h"
#include "rules/Disconnect.h"
#include "rules/Messages.h"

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

// A row's texts as views, wherever they are kept; sub-items the row does not have are empty.
struct RowTexts
{
    std::string_view caption;
    std::array<std::string_view, SubItemCount> subItems;
    std::size_t subItemCount = 0;
};

RowTexts TextsOf(const StatRow& row)
{
    RowTexts texts{row.caption, {}, row.subItems.size()};
    for (std::size_t i = 0; i < SubItemCount && i < row.subItems.size(); ++i) {
        texts.subItems[i] = row.subItems[i];
    }
    return texts;
}

RowTexts TextsOf(const ListIndex& index, std::size_t row)
{
    RowTexts texts{{}, {}, index.subItemCount(row)};
    index.leadingTexts(row, texts.caption, texts.subItems);
    return texts;
}

template <typename T>
bool Keep(const FieldRead<T>& read, RowReading& reading, std::size_t number)
{
    if (!read.value) {
        reading.findings.push_back({number, FindingKind::Field, read.reason});
    }
    return read.value.has_value();
}

// The disconnect text the editor would show for this connect moment and online time.
std::string ExpectedDisconnect(const RowTexts& row)
{
    const Derived derived =
        DeriveDisconnectText(std::string(row.caption), std::string(row.subItems[Online]));
    return derived.text ? *derived.text : NoDerivedDisconnect;
}

RowReading ReadTexts(const RowTexts& row, std::size_t number, bool deriveDisconnect)
{
    RowReading reading;
    const std::size_t count = row.subItemCount;
    if (count != SubItemCount) {
        reading.findings.push_back(
            {number, FindingKind::Shape, FillPlaceholder(ShapeMessage, std::to_string(count))});
    }
    // Every text that is there is read, so that one pass names every fault of the row.
    const auto connect = ReadConnectView(row.caption);
    const auto online = ReadOnlineView(row.subItems[Online]);
    const auto disconnect = ReadDisconnectView(row.subItems[Disconnect]);
    const auto payment = ReadPaymentView(row.subItems[Payment]);
    const auto traffic = ReadTrafficView(row.subItems[Traffic]);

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
        const std::string_view stored = row.subItems[Disconnect];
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

template <typename ReadNumbered>
std::vector<RowFinding> CheckEach(std::size_t rowCount, const ReadNumbered& read)
{
    std::vector<RowFinding> findings;
    for (std::size_t i = 0; i < rowCount; ++i) {
        RowReading reading = read(i);
        for (RowFinding& finding : reading.findings) {
            findings.push_back(std::move(finding));
        }
    }
    return findings;
}

} // namespace

RowReading ReadRow(const StatRow& row, std::size_t number, bool deriveDisconnect)
{
    return ReadTexts(TextsOf(row), number, deriveDisconnect);
}

RowReading ReadRow(const ListIndex& index, std::size_t indexRow, bool deriveDisconnect)
{
    return ReadTexts(TextsOf(index, indexRow), indexRow + 1, deriveDisconnect);
}

std::vector<RowFinding> CheckRows(const std::vector<StatRow>& rows)
{
    return CheckEach(rows.size(), [&](std::size_t i) { return ReadRow(rows[i], i + 1); });
}

std::vector<RowFinding> CheckRows(const ListIndex& index)
{
    return CheckEach(index.rowCount(), [&](std::size_t i) { return ReadRow(index, i); });
}
