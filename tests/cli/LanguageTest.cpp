#include "tests/support/CliRunner.h"
#include "tests/support/StatRows.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Runs of every command that say something: help, findings, refusals of every kind, usage
// errors, file errors. Files are named in ASCII and hold no words, so that every word shown is
// the program's.
class CommandLineLanguage : public ::testing::Test
{
protected:
    struct Run
    {
        QStringList arguments;
        bool textOut; // stdout is for people (not CSV or JSON)
    };

    CommandLineLanguage()
    {
        writeRows(folder_, u"rows.data"_s, rowsWithFindings());
        writeRows(folder_, u"odd.data"_s,
                  {StatRow{"x", {"y"}, 7},
                   connectionRow("30.02.2004  10:00:00", "00:10:00", "", "12,5", "1")});
        writeBytes(folder_.filePath(u"cut.data"_s), "LVF\x02\x00\x04\x00");
        writeBytes(folder_.filePath(u"text.data"_s), "1234567890");
        writeBytes(folder_.filePath(u"bad.csv"_s),
                   "connect,online,disconnect,payment,traffic\r\n"
                   "31.04.2004  10:00:00,00:60:00,,1.00,1\r\n"
                   "07.03.2004  21:05:09,00:10:00,,1.00,1000000,7\r\n"
                   "07.03.2004  21:05:09,00:10:00,,1.0.0,1\r\n"
                   "a\"b,\"c\"d,,,\r\n"
                   "07.03.2004  24:05:09,00:10:00,,\xE2\x82\xAC,1\r\n");
        writeBytes(folder_.filePath(u"noheader.csv"_s), "1,2,3,4,5\r\n");
        writeBytes(folder_.filePath(u"bad.json"_s),
                   "[{\"caption\": \"\\u20ac\", \"caption\": 1, \"subItems\": [1, \"\\ud800\"], "
                   "\"imageIndex\": 1.5, \"x\": 0}, 3, {\"caption\" 1}]");
        writeBytes(folder_.filePath(u"open.json"_s), "[{\"caption\": \"a\\q\"");
        writeBytes(folder_.filePath(u"exists.data"_s), "LVF");
    }

    std::vector<Run> runs() const
    {
        std::vector<Run> all = {
            {{u"--help"_s}, true},
            {{u"help"_s}, true},
            {{u"-v"_s}, true},
            {{}, true},
            {{u"totals"_s}, true},
            {{u"--verbose"_s}, true},
            {{u"help"_s, u"totals"_s}, true},
            {{u"summary"_s}, true},
            {{u"summary"_s, u"a"_s, u"b"_s}, true},
            {{u"summary"_s, u"rows.data"_s, u"--by"_s}, true},
            {{u"summary"_s, u"rows.data"_s, u"--by"_s, u"week"_s}, true},
            {{u"summary"_s, u"rows.data"_s, u"--month-start"_s, u"29"_s}, true},
            {{u"summary"_s, u"rows.data"_s, u"--format"_s, u"xml"_s}, true},
            {{u"check"_s, u"rows.data"_s, u"--force"_s}, true},
            {{u"check"_s, u"rows.data"_s, u"--help=x"_s}, true},
            {{u"export"_s, u"rows.data"_s, u"-o"_s, u""_s}, true},
            {{u"import"_s, u"bad.csv"_s}, true},
            {{u"summary"_s, u"rows.data"_s}, true},
            {{u"summary"_s, u"odd.data"_s, u"--by"_s, u"day"_s}, true},
            {{u"summary"_s, u"odd.data"_s, u"--format"_s, u"json"_s}, false},
            {{u"check"_s, u"rows.data"_s}, true},
            {{u"check"_s, u"odd.data"_s}, true},
            {{u"check"_s, u"cut.data"_s}, true},
            {{u"check"_s, u"text.data"_s}, true},
            {{u"check"_s, u"missing.data"_s}, true},
            {{u"check"_s, u"."_s}, true},
            {{u"export"_s, u"odd.data"_s}, false},
            {{u"export"_s, u"rows.data"_s, u"-o"_s, u"exists.data"_s}, true},
            {{u"export"_s, u"rows.data"_s, u"-o"_s, u"rows.data"_s, u"--force"_s}, true},
            {{u"import"_s, u"bad.csv"_s, u"-o"_s, u"new.data"_s}, true},
            {{u"import"_s, u"noheader.csv"_s, u"-o"_s, u"new.data"_s}, true},
            {{u"import"_s, u"bad.json"_s, u"-o"_s, u"new.data"_s}, true},
            {{u"import"_s, u"open.json"_s, u"-o"_s, u"new.data"_s}, true},
        };
        for (const QString& command : {u"summary"_s, u"export"_s, u"import"_s, u"check"_s}) {
            all.push_back({{u"help"_s, command}, true});
            all.push_back({{command, u"--help"_s}, true});
        }
        return all;
    }

    QString said(const Run& run) const
    {
        const CliOutput output = runLedgerixCli(run.arguments, folder_.path());
        EXPECT_NE(output.out + output.err, "") << run.arguments.join(u' ').toStdString();
        QString text = QString::fromStdString(output.err);
        if (run.textOut)
            text += QString::fromStdString(output.out);
        else // what a JSON reason says
            for (const QString& line : QString::fromStdString(output.out).split(u'\n'))
                if (line.contains(u"\"reason\""_s))
                    text += line.section(u"\"reason\": "_s, 1);
        return text;
    }

    QTemporaryDir folder_;
};

// The names and tokens a Russian text may hold: commands, options and their values, formats,
// streams, the environment's variables, the JSON form's keys, code points, and the names of the
// files and the values the runs give.
QString withoutTokens(QString text)
{
    static const QRegularExpression tokens(
        uR"(ledgerix-cli|--[a-z-]+|(?<![\w-])-[hov]\b|\b(summary|export|import|check|help|day|)"
        uR"(month|year|text|json|csv|connect|online|disconnect|payment|traffic|caption|)"
        uR"(subItems|imageIndex|stdout|stderr|LANGUAGE|LC_ALL|LC_MESSAGES|LANG|RFC|CSV|JSON|)"
        uR"(UTF-8|Windows-1251|Kronlog|LVF|data|totals|verbose|week|xml)\b|U\+[0-9A-F]{4}|)"
        uR"(\b(rows|odd|cut|text|new|exists|missing)\.data\b|\b(bad|noheader)\.csv\b|)"
        uR"(\b(bad|open)\.json\b)"_s);
    return text.remove(tokens);
}

TEST_F(CommandLineLanguage, EnglishRunsHoldNoRussian)
{
    static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04ff}]"_s);
    for (const Run& run : runs()) {
        const QString text = said(run);
        EXPECT_FALSE(text.contains(cyrillic)) << run.arguments.join(u' ').toStdString() << ":\n"
                                              << text.toStdString();
    }
}

TEST_F(CommandLineLanguage, RussianRunsHoldNoEnglish)
{
    const RussianCli russian;
    static const QRegularExpression word(u"[A-Za-z]{2,}"_s);
    for (const Run& run : runs()) {
        const QString text = said(run);
        const QRegularExpressionMatch english = word.match(withoutTokens(text));
        EXPECT_FALSE(english.hasMatch()) << run.arguments.join(u' ').toStdString() << ": «"
                                         << english.captured().toStdString() << "» in:\n"
                                         << text.toStdString();
    }
}

// The help of every command fits a terminal of 80 columns, in either language.
TEST_F(CommandLineLanguage, HelpLinesFitEightyColumns)
{
    for (bool inRussian : {false, true}) {
        const std::unique_ptr<RussianCli> russian =
            inRussian ? std::make_unique<RussianCli>() : nullptr;
        for (const QString& command : {u""_s, u"summary"_s, u"export"_s, u"import"_s, u"check"_s}) {
            const QStringList arguments =
                command.isEmpty() ? QStringList{u"--help"_s} : QStringList{u"help"_s, command};
            const CliOutput help = runLedgerixCli(arguments);
            ASSERT_EQ(help.exitCode, 0);
            for (const QString& line : QString::fromStdString(help.out).split(u'\n'))
                EXPECT_LE(line.size(), 80) << line.toStdString();
        }
    }
}

} // namespace
