#include "tests/support/CliRunner.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Six connections worked out by hand: across a month end, a billing start on the 15th and a
// year end, with every payment form the field allows.
const std::vector<StatRow> HandRows = {
    connectionRow("14.03.2004  23:30:00", "01:00:00", "15.03.2004  00:30:00", "5.5", "100"),
    connectionRow("15.03.2004  00:10:00", "00:00:59", "15.03.2004  00:10:59", "0012.50", "0"),
    connectionRow("31.03.2004  23:59:59", "123:04:59", "06.04.2004  03:04:58", "1234.56", "999999"),
    connectionRow("01.04.2004  08:00:00", "00:30:00", "01.04.2004  08:30:00", "0.35", "1534"),
    connectionRow("15.04.2004  12:00:00", "10:00:00", "15.04.2004  22:00:00", "7", "42"),
    connectionRow("01.01.2005  00:00:01", "00:00:01", "01.01.2005  00:00:02", "0.01", "1"),
};

// Online seconds 3600 + 59 + 443099 + 1800 + 36000 + 1; cents 505 + 1250 + 123456 + 35 + 700 + 1;
// kB 100 + 0 + 999999 + 1534 + 42 + 1.
const std::string HandTotal = "total,6,484559,125947,1001676\r\n";
const std::string SummaryHeader = "period,connections,online_seconds,payment_cents,traffic_kb\r\n";

struct SummaryCase
{
    QStringList options;
    std::string csv; // after the header
};

} // namespace

TEST(Summary, ExactSumsPerDayMonthYearAndBillingPeriod)
{
    QTemporaryDir folder;
    const QString file = writeRows(folder, QStringLiteral("hand.data"), HandRows);
    const SummaryCase cases[] = {
        {{},
         "2004-03,3,446758,125211,1000099\r\n"
         "2004-04,2,37800,735,1576\r\n"
         "2005-01,1,1,1,1\r\n"},
        {{QStringLiteral("--month-start"), QStringLiteral("15")},
         "2004-02,1,3600,505,100\r\n"
         "2004-03,3,444958,124741,1001533\r\n"
         "2004-04,1,36000,700,42\r\n"
         "2004-12,1,1,1,1\r\n"},
        {{QStringLiteral("--by"), QStringLiteral("year")},
         "2004,5,484558,125946,1001675\r\n"
         "2005,1,1,1,1\r\n"},
        {{QStringLiteral("--by"), QStringLiteral("day")},
         "2004-03-14,1,3600,505,100\r\n"
         "2004-03-15,1,59,1250,0\r\n"
         "2004-03-31,1,443099,123456,999999\r\n"
         "2004-04-01,1,1800,35,1534\r\n"
         "2004-04-15,1,36000,700,42\r\n"
         "2005-01-01,1,1,1,1\r\n"},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const CliOutput output =
            runLedgerixCli(QStringList{QStringLiteral("summary"), file, QStringLiteral("--format"),
                                       QStringLiteral("csv")} +
                           c.options);
        EXPECT_EQ(output.exitCode, 0);
        EXPECT_EQ(output.err, "");
        EXPECT_EQ(output.out, SummaryHeader + c.csv + HandTotal);
    }
}

TEST(Summary, TextTableAndJsonOfTheHandFile)
{
    QTemporaryDir folder;
    const QString file = writeRows(folder, QStringLiteral("hand.data"), HandRows);
    const CliOutput text = runLedgerixCli({QStringLiteral("summary"), file});
    EXPECT_EQ(text.exitCode, 0);
    // Large figures grouped by thousands as the language writes them.
    EXPECT_EQ(text.out, "period   connections     online   payment  traffic, kB\n"
                        "-------  -----------  ---------  --------  -----------\n"
                        "2004-03            3  124:05:58  1,252.11    1,000,099\n"
                        "2004-04            2   10:30:00      7.35        1,576\n"
                        "2005-01            1    0:00:01      0.01            1\n"
                        "-------  -----------  ---------  --------  -----------\n"
                        "total              6  134:35:59  1,259.47    1,001,676\n");
    {
        const RussianCli russian;
        // Columns by characters, not by the bytes of their UTF-8; a no-break space groups.
        EXPECT_EQ(runLedgerixCli({QStringLiteral("summary"), file, QStringLiteral("--by"),
                                  QStringLiteral("year")})
                      .out,
                  "период  подключений     в сети    оплата  трафик, кБ\n"
                  "------  -----------  ---------  --------  ----------\n"
                  "2004              5  134:35:58  1\u00a0259,46   1\u00a0001\u00a0675\n"
                  "2005              1    0:00:01      0,01           1\n"
                  "------  -----------  ---------  --------  ----------\n"
                  "итого             6  134:35:59  1\u00a0259,47   1\u00a0001\u00a0676\n");
    }

    const CliOutput json =
        runLedgerixCli({QStringLiteral("summary"), file, QStringLiteral("--month-start"),
                        QStringLiteral("15"), QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(
        json.out,
        "{\n"
        "  \"by\": \"month\",\n"
        "  \"month_start\": 15,\n"
        "  \"periods\": [\n"
        "    {\"period\": \"2004-02\", \"first\": \"2004-02-15\", \"last\": \"2004-03-14\", "
        "\"connections\": 1, \"online_seconds\": 3600, \"payment_cents\": 505, "
        "\"traffic_kb\": 100},\n"
        "    {\"period\": \"2004-03\", \"first\": \"2004-03-15\", \"last\": \"2004-04-14\", "
        "\"connections\": 3, \"online_seconds\": 444958, \"payment_cents\": 124741, "
        "\"traffic_kb\": 1001533},\n"
        "    {\"period\": \"2004-04\", \"first\": \"2004-04-15\", \"last\": \"2004-05-14\", "
        "\"connections\": 1, \"online_seconds\": 36000, \"payment_cents\": 700, "
        "\"traffic_kb\": 42},\n"
        "    {\"period\": \"2004-12\", \"first\": \"2004-12-15\", \"last\": \"2005-01-14\", "
        "\"connections\": 1, \"online_seconds\": 1, \"payment_cents\": 1, \"traffic_kb\": 1}\n"
        "  ],\n"
        "  \"total\": {\"connections\": 6, \"online_seconds\": 484559, \"payment_cents\": "
        "125947, \"traffic_kb\": 1001676},\n"
        "  \"unreadable_rows\": []\n"
        "}\n");
}

// The example month against outputs kept in the tree.
TEST(Summary, GoldenOutputsOfTheExampleMonth)
{
    const QString month = sourceFile(QStringLiteral("examples/month.data"));
    const struct
    {
        QStringList options;
        QString golden;
    } cases[] = {
        {{}, QStringLiteral("month.txt")},
        {{QStringLiteral("--by"), QStringLiteral("day")}, QStringLiteral("month-by-day.txt")},
        {{QStringLiteral("--by"), QStringLiteral("year"), QStringLiteral("--format"),
          QStringLiteral("csv")},
         QStringLiteral("month-by-year.csv")},
        {{QStringLiteral("--month-start"), QStringLiteral("15"), QStringLiteral("--format"),
          QStringLiteral("json")},
         QStringLiteral("month-from-15.json")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden.toStdString());
        const CliOutput output =
            runLedgerixCli(QStringList{QStringLiteral("summary"), month} + c.options);
        EXPECT_EQ(output.exitCode, 0);
        EXPECT_EQ(output.err, "");
        EXPECT_EQ(output.out,
                  readBytes(sourceFile(QStringLiteral("tests/cli/golden/") + c.golden)));
    }
}

// A file that cannot be mapped, such as a pipe, is read until it ends, with the same result.
TEST(Summary, AFileThroughAPipeReadsAsTheFile)
{
    const QString month = sourceFile(QStringLiteral("examples/month.data"));
    for (const QString& command : {QStringLiteral("summary"), QStringLiteral("check")}) {
        SCOPED_TRACE(command.toStdString());
        const CliOutput fromFile = runLedgerixCli({command, month});
        const CliOutput fromPipe =
            runLedgerixCliFed({command, QStringLiteral("/dev/stdin")}, readBytes(month));
        EXPECT_EQ(fromPipe.exitCode, fromFile.exitCode);
        EXPECT_EQ(fromPipe.out, fromFile.out);
        EXPECT_EQ(fromPipe.err, "");
    }
    const CliOutput cut =
        runLedgerixCliFed({QStringLiteral("summary"), QStringLiteral("/dev/stdin")},
                          readBytes(month).substr(0, 1000));
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.err.find("/dev/stdin: cut short at byte 1000"), std::string::npos) << cut.err;
}

// The days of the example month add up to the month the logger's user was billed for.
TEST(Summary, DaysOfTheExampleMonthAddUpToItsTotal)
{
    const CliOutput days =
        runLedgerixCli({QStringLiteral("summary"),
                        sourceFile(QStringLiteral("examples/month.data")), QStringLiteral("--by"),
                        QStringLiteral("day"), QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(days.exitCode, 0);
    std::istringstream lines(days.out);
    std::string line;
    std::getline(lines, line); // header
    long long sums[4] = {};
    int periods = 0;
    while (std::getline(lines, line) && !line.starts_with("total,")) {
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, ',');
        EXPECT_TRUE(field.starts_with("2004-03-")) << field;
        for (long long& sum : sums) {
            std::getline(fields, field, ',');
            sum += std::stoll(field);
        }
        ++periods;
    }
    EXPECT_EQ(periods, 31);
    // The figures of the month as a whole.
    EXPECT_EQ(sums[0], 67);
    EXPECT_EQ(sums[1], 314388);
    EXPECT_EQ(sums[2], 158755);
    EXPECT_EQ(sums[3], 617634);
    EXPECT_EQ(line, "total,67,314388,158755,617634\r");
}

TEST(Summary, UnreadableRowsAreLeftOutCountedAndNamed)
{
    const RussianCli russian;
    QTemporaryDir folder;
    const std::vector<StatRow> rows = {
        HandRows[0],
        StatRow{"07.03.2004  21:05:09", {"02:30:00", "07.03.2004  23:35:09", "1.00"}, -1},
        connectionRow("30.02.2004  10:00:00", "00:10:00", "01.03.2004  10:10:00", "1.00", "1"),
        // Its disconnect does not follow, but the row reads and counts.
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:10", "12.50", "1534"),
        connectionRow("08.03.2004  10:00:00", "00:10:00", "08.03.2004  10:10:00", "12,50", "1"),
    };
    const QString file = writeRows(folder, QStringLiteral("faulty.data"), rows);
    const std::string name = file.toStdString();
    const std::string named =
        name + ": строка 2: подэлементов 3, а нужно 4\n" + name +
        ": строка 3: В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до "
        "29.\n" +
        name +
        ": строка 5: поле «Оплата»: «12,50» не сумма, которую держит поле (до 4 цифр, точка, до 2 "
        "цифр)\n"
        "ledgerix-cli: " +
        name + ": в итогах пропущено нечитаемых строк: 3\n";

    const CliOutput csv = runLedgerixCli(
        {QStringLiteral("summary"), file, QStringLiteral("--format"), QStringLiteral("csv")});
    EXPECT_EQ(csv.exitCode, 1);
    EXPECT_EQ(csv.out, SummaryHeader + "2004-03,2,12600,1755,1634\r\ntotal,2,12600,1755,1634\r\n");
    EXPECT_EQ(csv.err, named);

    const CliOutput json = runLedgerixCli(
        {QStringLiteral("summary"), file, QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_NE(json.out.find("  \"unreadable_rows\": [\n"
                            "    {\"row\": 2, \"reason\": \"подэлементов 3, а нужно 4\"},\n"
                            "    {\"row\": 3, \"reason\": \"В \\\"Подключено\\\" ДЕНЬ месяца"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"row\": 5, \"reason\": \"поле «Оплата»: «12,50»"),
              std::string::npos);
}

TEST(Summary, AnEmptyListIsAnEmptySummary)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("empty.data"));
    writeBytes(file, "LVF");
    const CliOutput output = runLedgerixCli(
        {QStringLiteral("summary"), file, QStringLiteral("--format"), QStringLiteral("csv")});
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.out, SummaryHeader + "total,0,0,0,0\r\n");
    EXPECT_EQ(output.err, "");
}
