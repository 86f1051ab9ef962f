#include "ledger/RowCheck.h"
#include "ledger/Session.h"
#include "statfile/ListIndex.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const StatRow Good =
    connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534");

std::vector<std::string> textsOf(const std::vector<RowFinding>& findings)
{
    std::vector<std::string> texts;
    for (const RowFinding& finding : findings)
        texts.push_back(std::to_string(finding.row) + ": " + finding.text);
    return texts;
}

std::string textOf(const Moment& m)
{
    return std::to_string(m.date.year) + "-" + std::to_string(m.date.month) + "-" +
           std::to_string(m.date.day) + " " + std::to_string(m.hour) + ":" +
           std::to_string(m.minute) + ":" + std::to_string(m.second);
}

std::vector<std::string> textsOf(const SessionList& list)
{
    std::vector<std::string> texts;
    for (const Session& s : list.sessions) {
        texts.push_back(std::to_string(s.row) + ": " + textOf(s.connect) + " " +
                        std::to_string(s.onlineSeconds) + " " + textOf(s.disconnect) + " " +
                        std::to_string(s.paymentCents) + " " + std::to_string(s.trafficKb) +
                        (s.disconnectFollows ? "" : " stray"));
    }
    for (const UnreadableRow& row : list.unreadable)
        texts.push_back(std::to_string(row.row) + ": " + row.reason);
    return texts;
}

} // namespace

TEST(ReadRow, AGoodRowGivesItsSessionAndNoFinding)
{
    const RowReading reading = readRow(Good, 4);
    EXPECT_TRUE(reading.findings.empty());
    ASSERT_TRUE(reading.session.has_value());
    const Session& s = *reading.session;
    EXPECT_EQ(s.row, 4u);
    EXPECT_EQ(s.connect, (Moment{{2004, 3, 7}, 21, 5, 9}));
    EXPECT_EQ(s.onlineSeconds, 9000);
    EXPECT_EQ(s.disconnect, (Moment{{2004, 3, 7}, 23, 35, 9}));
    EXPECT_EQ(s.paymentCents, 1250);
    EXPECT_EQ(s.trafficKb, 1534);
    EXPECT_TRUE(s.disconnectFollows);
}

TEST(ReadRow, NamesEveryFaultOfARowInFieldOrder)
{
    const StatRow row = connectionRow("31.04.2004  10:00:00", "01:61:00", "", "1,5", "x");
    const RowReading reading = readRow(row, 9);
    EXPECT_FALSE(reading.session.has_value());
    EXPECT_EQ(
        textsOf(reading.findings),
        (std::vector<std::string>{
            "9: В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 30.",
            "9: В \"Время в сети\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59.",
            "9: поле «Отключено» пусто",
            "9: поле «Оплата»: «1,5» не сумма, которую держит поле (до 4 цифр, точка, до 2 цифр)",
            "9: поле «Трафик (кБ)»: «x» не число, которое держит поле (до 6 цифр)",
        }));
}

TEST(ReadRow, AStoredDisconnectThatDoesNotFollowIsAFindingOfAReadableRow)
{
    StatRow row = Good;
    row.subItems[1] = "07.03.2004  23:35:10";
    const RowReading reading = readRow(row, 2);
    ASSERT_TRUE(reading.session.has_value());
    EXPECT_FALSE(reading.session->disconnectFollows);
    EXPECT_EQ(reading.session->disconnect, (Moment{{2004, 3, 7}, 23, 35, 10}));
    ASSERT_EQ(reading.findings.size(), 1u);
    EXPECT_EQ(reading.findings[0].kind, FindingKind::Disconnect);
    EXPECT_EQ(reading.findings[0].text,
              "«Отключено» «07.03.2004  23:35:10» не следует из «Подключено» и «Время в сети»: "
              "должно быть «07.03.2004  23:35:09»");
}

// The editor's own disconnect texts for years below 1000, whose year it writes as a number.
TEST(ReadRow, ADisconnectDerivedBelowTheYear1000Follows)
{
    for (const StatRow& row :
         {connectionRow("01.01.0001  00:00:00", "00:00:01", "01.01.1  00:00:01", "1.00", "1"),
          connectionRow("28.02.0400  12:00:00", "36:00:00", "01.03.400  00:00:00", "1.00", "1")}) {
        SCOPED_TRACE(row.subItems[1]);
        const RowReading reading = readRow(row, 1);
        EXPECT_TRUE(reading.findings.empty()) << reading.findings.front().text;
        ASSERT_TRUE(reading.session.has_value());
        EXPECT_TRUE(reading.session->disconnectFollows);
    }
}

TEST(ReadRow, ShapeDecidesWithTooFewSubItemsOnly)
{
    struct Case
    {
        std::vector<std::string> subItems;
        bool readable;
    };
    const std::vector<std::string>& four = Good.subItems;
    const Case cases[] = {
        {{}, false},
        {{four[0], four[1], four[2]}, false},
        {{four[0], four[1], four[2], four[3], "extra"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subItems.size());
        const RowReading reading = readRow(StatRow{Good.caption, c.subItems, -1}, 1);
        EXPECT_EQ(reading.session.has_value(), c.readable);
        ASSERT_EQ(reading.findings.size(), 1u);
        EXPECT_EQ(reading.findings[0].kind, FindingKind::Shape);
        EXPECT_EQ(reading.findings[0].text,
                  "подэлементов " + std::to_string(c.subItems.size()) + ", а нужно 4");
    }
}

TEST(ReadSessions, KeepsFileOrderAndNumbersUnreadableRowsFromOne)
{
    const std::vector<StatRow> rows = {
        Good,
        StatRow{"07.03.2004  21:05:09", {"02:30:00"}, -1},
        connectionRow("29.02.2005  10:00:00", "00:10:00", "01.03.2005  10:10:00", "1.00", "1"),
        connectionRow("01.03.2004  08:00:00", "00:10:00", "01.03.2004  08:10:00", "1.00", "1"),
    };
    const SessionList list = readSessions(rows);
    ASSERT_EQ(list.sessions.size(), 2u);
    EXPECT_EQ(list.sessions[0].row, 1u);
    EXPECT_EQ(list.sessions[1].row, 4u);
    ASSERT_EQ(list.unreadable.size(), 2u);
    EXPECT_EQ(list.unreadable[0].row, 2u);
    EXPECT_EQ(list.unreadable[0].reason, "подэлементов 1, а нужно 4");
    EXPECT_EQ(list.unreadable[1].row, 3u);
    EXPECT_NE(list.unreadable[1].reason.find("от 01 до 28."), std::string::npos);

    EXPECT_EQ(textsOf(checkRows(rows)), (std::vector<std::string>{
                                            "2: подэлементов 1, а нужно 4",
                                            "3: " + list.unreadable[1].reason,
                                        }));
}

TEST(ReadSessions, AListIndexOverTheFileReadsAsItsRows)
{
    StatRow stray = Good;
    stray.subItems[1] = "07.03.2004  23:35:10";
    StatRow longer = Good;
    longer.subItems.push_back("extra");
    longer.imageIndex = 3;
    // Texts are cut at their first zero byte, in rows and index alike.
    StatRow zero = Good;
    zero.subItems[3] = std::string("15\0"
                                   "34",
                                   5);
    const std::vector<StatRow> rows = {
        Good,
        stray,
        longer,
        zero,
        StatRow{"07.03.2004  21:05:09", {"02:30:00"}, -1},
        StatRow{"", {}, -1},
        connectionRow("31.04.2004  10:00:00", "01:61:00", "", "1,5", "x"),
        connectionRow("07.03.2004  21:05:09", "99999999999:00:00", "07.03.2004  21:05:09", "1",
                      "1"),
    };
    const std::string bytes = WriteListFile(rows).bytes;
    const ListIndexResult read = ReadListIndex(bytes);
    ASSERT_EQ(read.error, ListFileError::None);
    const ReadResult statRows = ReadListFile(bytes);

    EXPECT_EQ(textsOf(readSessions(read.index)), textsOf(readSessions(statRows.rows)));
    EXPECT_EQ(textsOf(checkRows(read.index)), textsOf(checkRows(statRows.rows)));
    // Totals alone leave the disconnect moment uncompared on both paths.
    std::vector<std::size_t> seen;
    const auto unreadable = readEachSession(read.index, false, [&](const Session& s) {
        EXPECT_TRUE(s.disconnectFollows);
        seen.push_back(s.row);
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(unreadable.size(), 4u);
}
