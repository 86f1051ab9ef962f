#include "tests/support/CliRunner.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

TEST(Usage, WrongUsageExitsWithTwoAndAHintToHelp)
{
    const struct
    {
        QStringList arguments;
        std::string reason;
        std::string help; // the help the hint names
    } cases[] = {
        {{}, "a command is missing", "ledgerix-cli --help"},
        {{QStringLiteral("totals")}, "unknown command “totals”", "ledgerix-cli --help"},
        {{QStringLiteral("--verbose")}, "unknown option “--verbose”", "ledgerix-cli --help"},
        {{QStringLiteral("summary")}, "FILE is missing", "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("a"), QStringLiteral("b")},
         "one FILE only, not also “b”",
         "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("f"), QStringLiteral("--by"),
          QStringLiteral("week")},
         "--by takes day, month or year, not “week”",
         "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("f"), QStringLiteral("--month-start"),
          QStringLiteral("29")},
         "--month-start takes a day from 1 to 28, not “29”",
         "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("f"), QStringLiteral("--month-start"),
          QStringLiteral("0")},
         "--month-start takes a day from 1 to 28, not “0”",
         "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("f"), QStringLiteral("--month-start=+5")},
         "--month-start takes a day from 1 to 28, not “+5”",
         "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("f"), QStringLiteral("--format"),
          QStringLiteral("xml")},
         "--format takes text, json or csv, not “xml”",
         "ledgerix-cli help summary"},
        {{QStringLiteral("summary"), QStringLiteral("f"), QStringLiteral("--by")},
         "--by needs a value",
         "ledgerix-cli help summary"},
        {{QStringLiteral("export"), QStringLiteral("f"), QStringLiteral("--format"),
          QStringLiteral("text")},
         "--format takes csv or json, not “text”",
         "ledgerix-cli help export"},
        {{QStringLiteral("import"), QStringLiteral("in.csv")},
         "-o FILE.data is missing",
         "ledgerix-cli help import"},
        {{QStringLiteral("check"), QStringLiteral("f"), QStringLiteral("--force")},
         "unknown option “--force”",
         "ledgerix-cli help check"},
        {{QStringLiteral("export"), QStringLiteral("f"), QStringLiteral("--force=yes")},
         "--force takes no value",
         "ledgerix-cli help export"},
        {{QStringLiteral("help"), QStringLiteral("totals")},
         "unknown command “totals”",
         "ledgerix-cli --help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliOutput output = runLedgerixCli(c.arguments);
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "ledgerix-cli: " + c.reason + "\nTry “" + c.help + "”.\n");
    }
}

TEST(Usage, HelpGoesToStdoutAndVersionIsTheProducts)
{
    const struct
    {
        QStringList arguments;
        std::string start;
    } cases[] = {
        {{QStringLiteral("--help")}, "Usage: ledgerix-cli COMMAND"},
        {{QStringLiteral("-h")}, "Usage: ledgerix-cli COMMAND"},
        {{QStringLiteral("summary"), QStringLiteral("--help")}, "Usage: ledgerix-cli summary FILE"},
        {{QStringLiteral("export"), QStringLiteral("-h")}, "Usage: ledgerix-cli export FILE"},
        {{QStringLiteral("import"), QStringLiteral("--help")}, "Usage: ledgerix-cli import IN"},
        {{QStringLiteral("check"), QStringLiteral("--help")}, "Usage: ledgerix-cli check FILE"},
        {{QStringLiteral("help")}, "Usage: ledgerix-cli COMMAND"},
        {{QStringLiteral("help"), QStringLiteral("import")}, "Usage: ledgerix-cli import IN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliOutput output = runLedgerixCli(c.arguments);
        EXPECT_EQ(output.exitCode, 0);
        EXPECT_TRUE(output.out.starts_with(c.start)) << output.out;
        EXPECT_EQ(output.err, "");
    }
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const CliOutput version = runLedgerixCli({option});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, "ledgerix-cli 1.0.1.32\n");
    }
}

// The program runs where there is no display: it is linked against Qt Core alone.
TEST(Usage, LinksNoQtGuiOrWidgets)
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(LEDGERIX_CLI_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    EXPECT_TRUE(libraries.contains(QStringLiteral("libQt6Core.so"))) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Gui"))) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains(QStringLiteral("libQt6Widgets"))) << libraries.toStdString();
}

// A name in another encoding (here Windows-1251) is refused, neither mistaken for a missing
// file nor written under other bytes.
TEST(Usage, ANameThatIsNotUtf8IsRefused)
{
    QTemporaryDir folder;
    writeBytes(folder.filePath(QStringLiteral("in.data")), "LVF");
    const std::string refusal = "ledgerix-cli: out\xEF\xBF\xBD.csv: not a text of this "
                                "system's encoding; a file of that name is neither read nor "
                                "written\n";
    for (const QString& script :
         {QStringLiteral("\"$CLI\" export in.data -o \"$(printf 'out\\357.csv')\""),
          QStringLiteral("cp in.data \"$(printf 'out\\357.csv')\"; "
                         "\"$CLI\" check \"$(printf 'out\\357.csv')\"")}) {
        SCOPED_TRACE(script.toStdString());
        const CliOutput output = runLedgerixCliFromShell(script, folder.path());
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, refusal);
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("out\uFFFD.csv"))));
    // The copy's name is no text, so QTemporaryDir could not remove it.
    const QByteArray odd = QFile::encodeName(folder.path()) + "/out\357.csv";
    ::unlink(odd.constData());
}
