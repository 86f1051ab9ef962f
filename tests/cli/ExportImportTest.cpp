#include "tests/support/CliRunner.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString Export = QStringLiteral("export");
const QString Import = QStringLiteral("import");
const QString Format = QStringLiteral("--format");
const QString Output = QStringLiteral("-o");
const QString Force = QStringLiteral("--force");

// A text CSV has to quote, with Cyrillic ("Сеть Ёж" in Windows-1251). The disconnect text is
// not checked on import, so it may hold anything.
const StatRow Awkward =
    connectionRow("07.03.2004  21:05:09", "02:30:00",
                  "\"quoted\", line\r\nbreak, \xD1\xE5\xF2\xFC \xA8\xE6", "12.50", "1534");

// examples/month.data exported as CSV into `folder`.
QString monthCsv(const QTemporaryDir& folder)
{
    const QString csv = folder.filePath(QStringLiteral("rows.csv"));
    const CliOutput exported =
        runLedgerixCli({Export, sourceFile(QStringLiteral("examples/month.data")), Output, csv});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    return csv;
}

} // namespace

TEST(Export, CsvQuotesAndConvertsToUtf8)
{
    QTemporaryDir folder;
    const QString file = writeRows(folder, QStringLiteral("a.data"), {Awkward});
    const CliOutput output = runLedgerixCli({Export, file});
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "");
    EXPECT_EQ(output.out,
              "connect,online,disconnect,payment,traffic\r\n"
              "07.03.2004  21:05:09,02:30:00,\"\"\"quoted\"\", line\r\nbreak, Сеть Ёж\","
              "12.50,1534\r\n");
}

TEST(Export, CsvNamesTheRowsItCannotCarryWhole)
{
    const RussianCli russian;
    QTemporaryDir folder;
    StatRow indexed = Awkward;
    indexed.imageIndex = 7;
    const QString file =
        writeRows(folder, QStringLiteral("a.data"), {Awkward, StatRow{"x", {"y"}, -1}, indexed});
    const CliOutput output = runLedgerixCli({Export, file});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_NE(output.out.find("\r\nx,y,,,\r\n"), std::string::npos);
    const std::string name = file.toStdString();
    EXPECT_EQ(output.err,
              name +
                  ": строка 2: подэлементов 1, индекс картинки -1: CSV держит четыре "
                  "подэлемента и индекс -1\n" +
                  name +
                  ": строка 3: подэлементов 4, индекс картинки 7: CSV держит четыре подэлемента "
                  "и индекс -1\n"
                  "ledgerix-cli: " +
                  name + ": в CSV не целиком строк: 2; --format json сохраняет их\n");
}

// Rows of every shape, texts with every kind of byte, and bytes behind the last row.
TEST(RoundTrip, JsonGivesBackTheFileUpToItsLastRow)
{
    QTemporaryDir folder;
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    const std::vector<StatRow> rows = {
        Awkward,
        StatRow{"", {}, 7},
        StatRow{everyByte, {"", "\x98", "a\\b\"c", "\t\x01\x7F", "five"}, -2147483647 - 1},
        StatRow{"\xC0\xFF", {"x"}, 2147483647},
    };
    const std::string rowBytes = WriteListFile(rows).bytes;
    const QString file = folder.filePath(QStringLiteral("odd.data"));
    writeBytes(file, rowBytes + "trailing bytes");

    const QString json = folder.filePath(QStringLiteral("odd.json"));
    const CliOutput exported =
        runLedgerixCli({Export, file, Format, QStringLiteral("json"), Output, json});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "");
    const QString back = folder.filePath(QStringLiteral("back.data"));
    const CliOutput imported = runLedgerixCli({Import, json, Output, back});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(readBytes(back), rowBytes);
}

TEST(RoundTrip, CsvGivesBackEveryByteOfAFileOfTheEditorsShape)
{
    QTemporaryDir folder;
    const QString month = sourceFile(QStringLiteral("examples/month.data"));
    // The disconnect of the second row does not follow; CSV keeps it as it is.
    const QString awkward = writeRows(folder, QStringLiteral("awkward.data"),
                                      {Awkward, connectionRow("29.02.2004  23:59:59", "123:04:59",
                                                              "01.01.2000  00:00:00", "5.5", "0")});
    for (const QString& file : {month, awkward}) {
        SCOPED_TRACE(file.toStdString());
        const QString csv = folder.filePath(QStringLiteral("rows.csv"));
        const QString back = folder.filePath(QStringLiteral("back.data"));
        QFile::remove(csv);
        QFile::remove(back);
        ASSERT_EQ(runLedgerixCli({Export, file, Output, csv}).exitCode, 0);
        const CliOutput imported = runLedgerixCli({Import, csv, Output, back});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(readBytes(back), readBytes(file));
    }
}

TEST(Import, RefusedLinesAreNamedAndNothingIsWritten)
{
    const RussianCli russian;
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("typed.csv"));
    writeBytes(csv, "connect,online,disconnect,payment,traffic\r\n"
                    "07.03.2004  21:05:09,02:30:00,\"two\r\nlines\",12.50,1534\r\n"
                    "31.04.2004  10:00:00,00:10:00,,1.00,1\r\n"
                    "07.03.2004  21:05:09,00:10:00,,1.00,1000000\r\n");
    const QString out = folder.filePath(QStringLiteral("new.data"));
    const CliOutput output = runLedgerixCli({Import, csv, Output, out});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.out, "");
    const std::string name = csv.toStdString();
    EXPECT_EQ(output.err, name +
                              ": строка 4: В \"Подключено\" ДЕНЬ месяца указан неверно. "
                              "Допустимое значение от 01 до 30.\n" +
                              name +
                              ": строка 5: поле «Трафик (кБ)»: «1000000» не число, которое держит "
                              "поле (до 6 цифр)\n"
                              "ledgerix-cli: " +
                              name + ": отвергнут; ничего не записано\n");
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(folder.path(), QFileInfo(out).path());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{QStringLiteral("typed.csv")});
}

// However long and however many the refused lines, standard error gets a few short lines: a
// text is quoted by its first 40 characters, and after 100 refused lines the rest are counted.
TEST(Import, RefusalsStayShort)
{
    const RussianCli russian;
    QTemporaryDir folder;
    const std::string longText(1000, 'x');
    std::string csv = "connect,online,disconnect,payment,traffic\r\n";
    for (int i = 0; i < 300; ++i)
        csv += longText + "," + longText + ",," + longText + "," + longText + "\r\n";
    const QString in = folder.filePath(QStringLiteral("long.csv"));
    writeBytes(in, csv);
    const CliOutput output =
        runLedgerixCli({Import, in, Output, folder.filePath(QStringLiteral("new.data"))});
    EXPECT_EQ(output.exitCode, 1);
    const QStringList lines = QString::fromStdString(output.err).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 100 * 4 + 2);
    const std::string quoted = "«" + std::string(40, 'x') + "…»";
    const std::string name = in.toStdString();
    EXPECT_EQ(lines[0].toStdString(), name + ": строка 2: поле «Подключено»: " + quoted +
                                          " не дата и время вида «07.03.2004  "
                                          "21:05:09»");
    EXPECT_TRUE(lines[399].startsWith(in + QStringLiteral(": строка 101: поле «Трафик (кБ)»: ")));
    for (const QString& line : lines)
        EXPECT_LT(line.toUtf8().size() - in.toUtf8().size(), 200) << line.toStdString();
    EXPECT_EQ(lines[400], in + QStringLiteral(": ещё строк с отказом: 200"));
    EXPECT_EQ(lines[401], u"ledgerix-cli: "_s + in + u": отвергнут; ничего не записано"_s);
}

TEST(Import, JsonRefusesOnlyWhatAStatisticsFileCannotHold)
{
    const RussianCli russian;
    QTemporaryDir folder;
    const struct
    {
        std::string json;
        std::string err;
    } cases[] = {
        {"[{\"caption\": \"中\", \"subItems\": [], \"imageIndex\": -1}]",
         "in.json: запись 1: «caption»: знака «中» (U+4E2D) нет в кодировке Windows-1251\n"},
        {"[{\"caption\": \"a\", \"subItems\": [\"b\", 5], \"imageIndex\": 2147483648}]",
         "in.json: запись 1: «subItems» 2 не строка\n"
         "in.json: запись 1: «imageIndex» не целое от -2147483648 до 2147483647\n"},
        {"[{\"caption\": \"a\", \"subItems\": [], \"imageIndex\": 1.5}, 3]",
         "in.json: запись 1: «imageIndex» не целое от -2147483648 до 2147483647\n"
         "in.json: запись 2: не объект\n"},
        {"[{\"subItems\": [\"" + std::string(65536, 'x') + "\"], \"imageIndex\": 0}]",
         "in.json: запись 1: «subItems» 1: текст длиннее 65535 байт\n"
         "in.json: запись 1: «caption» не строка\n"},
        // Texts the file would not give back as given.
        {"[{\"caption\": \"a\\u0000b\", \"subItems\": [\"\\ud800\"], \"imageIndex\": -1}]",
         "in.json: запись 1: «caption»: знак U+0000: файл статистики обрывает текст на нём\n"
         "in.json: запись 1: «subItems» 1: не текст: половина суррогатной пары без другой\n"},
        {"[\n  {\"caption\": \"a\",\n   oops}]",
         "in.json: строка 3, знак 4: не JSON: нет ключа в кавычках\n"},
        // The exact form: a key twice or a key of another name is not guessed at.
        {"[{\"caption\": \"a\", \"caption\": \"b\", \"subItems\": [], \"imageIndex\": -1, "
         "\"imageIndex\": 5}]",
         "in.json: запись 1: ключ «caption» повторён\n"
         "in.json: запись 1: ключ «imageIndex» повторён\n"},
        {"[{\"caption\": \"a\", \"subItems\": [], \"imageIndex\": -1},\n"
         " {\"caption\": \"a\", \"subItems\": [], \"x\": {\"deep\": [1]}, \"imageIndex\": -1}]",
         "in.json: запись 2: ключ «x» не из записи (caption, subItems, imageIndex)\n"},
    };
    const QString out = folder.filePath(QStringLiteral("new.data"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        writeBytes(folder.filePath(QStringLiteral("in.json")), c.json);
        const CliOutput output =
            runLedgerixCli({Import, QStringLiteral("in.json"), Output, out}, folder.path());
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_TRUE(output.err.starts_with(c.err)) << output.err;
        EXPECT_FALSE(QFileInfo::exists(out));
    }

    std::string many = "[";
    for (int i = 0; i < 65536; ++i)
        many += "{\"caption\": \"\", \"subItems\": [], \"imageIndex\": -1},";
    many.back() = ']';
    writeBytes(folder.filePath(QStringLiteral("many.json")), many);
    const CliOutput output =
        runLedgerixCli({Import, QStringLiteral("many.json"), Output, out}, folder.path());
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(output.err.starts_with(
        "many.json: записей 65536, а файл статистики держит не больше 65535\n"))
        << output.err;
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(Import, NeverOverAnExistingFileWithoutForce)
{
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("rows.csv"));
    const QString month = sourceFile(QStringLiteral("examples/month.data"));
    ASSERT_EQ(runLedgerixCli({Export, month, Output, csv}).exitCode, 0);

    const QString out = folder.filePath(QStringLiteral("old.data"));
    writeBytes(out, "old content");
    const CliOutput refused = runLedgerixCli({Import, csv, Output, out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "ledgerix-cli: " + out.toStdString() +
                               ": exists; --force replaces it; nothing written\n");
    EXPECT_EQ(readBytes(out), "old content");

    // A link or a read-only file is not replaced, even with --force.
    const QString link = folder.filePath(QStringLiteral("link.data"));
    ASSERT_TRUE(QFile::link(out, link));
    EXPECT_EQ(runLedgerixCli({Import, csv, Output, link, Force}).exitCode, 1);
    QFile::setPermissions(out, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(runLedgerixCli({Import, csv, Output, out, Force}).exitCode, 1);
    EXPECT_EQ(readBytes(out), "old content");

    QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
    const CliOutput forced = runLedgerixCli({Import, csv, Output, out, Force});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(readBytes(out), readBytes(month));

    // Export -o follows the same rule.
    EXPECT_EQ(runLedgerixCli({Export, month, Output, csv}).exitCode, 1);
    EXPECT_EQ(runLedgerixCli({Export, month, Output, csv, Force}).exitCode, 0);
}

// Two imports to one new name started at once: one makes the file, the other finds it taken,
// says so and leaves nothing behind; neither replaces the other's file.
TEST(Import, OfTwoAtOnceToOneNewNameOneWinsAndTheOtherReplacesNothing)
{
    QTemporaryDir folder;
    const std::string header = "connect,online,disconnect,payment,traffic\r\n";
    writeBytes(folder.filePath(QStringLiteral("a.csv")),
               header + "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,1534\r\n");
    writeBytes(folder.filePath(QStringLiteral("b.csv")),
               header + "08.03.2004  10:00:00,00:10:00,08.03.2004  10:10:00,1.00,10\r\n");
    ASSERT_EQ(runLedgerixCli({Import, QStringLiteral("a.csv"), Output, QStringLiteral("a.data")},
                             folder.path())
                  .exitCode,
              0);
    ASSERT_EQ(runLedgerixCli({Import, QStringLiteral("b.csv"), Output, QStringLiteral("b.data")},
                             folder.path())
                  .exitCode,
              0);
    // Per round: both exit codes, whether the file is one import's whole, and the entries left.
    const CliOutput races = runLedgerixCliFromShell(
        QStringLiteral(
            "for round in $(seq 40); do rm -f out.data; "
            "\"$CLI\" import a.csv -o out.data 2>a.err & first=$!; "
            "\"$CLI\" import b.csv -o out.data 2>b.err & second=$!; "
            "wait $first; a=$?; wait $second; b=$?; "
            "if cmp -s out.data a.data; then won=a; elif cmp -s out.data b.data; then won=b; "
            "else won=none; fi; "
            "echo \"$a $b $won $(ls -A | wc -l)\"; cat a.err b.err >&2; done"),
        folder.path());
    ASSERT_EQ(races.exitCode, 0) << races.err;
    QStringList rounds = QString::fromStdString(races.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rounds.size(), 40);
    for (const QString& round : rounds) {
        // a.csv, b.csv, a.data, b.data, the two error files and out.data
        EXPECT_TRUE(round == QStringLiteral("0 1 a 7") || round == QStringLiteral("1 0 b 7"))
            << round.toStdString();
    }
    const std::string refusal = "ledgerix-cli: out.data: exists; --force replaces it; nothing "
                                "written\n";
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += refusal;
    EXPECT_EQ(races.err, expected);
}

TEST(ExportImport, NeverOverTheInputItself)
{
    QTemporaryDir folder;
    const QString csv = monthCsv(folder);
    const QString data = folder.filePath(QStringLiteral("net.data"));
    writeBytes(data, readBytes(sourceFile(QStringLiteral("examples/month.data"))));
    for (const QStringList& arguments : {QStringList{Export, data, Output, data, Force},
                                         QStringList{Import, csv, Output, csv, Force}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const std::string before = readBytes(arguments[3]);
        const CliOutput output = runLedgerixCli(arguments);
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_EQ(output.err, "ledgerix-cli: " + arguments[3].toStdString() +
                                  ": is the input itself; it is not replaced; nothing written\n");
        EXPECT_EQ(readBytes(arguments[3]), before);
    }
}

// The logger holds its statistics file locked while it writes to it.
TEST(Import, NeverOverAFileAnotherProgramHolds)
{
    QTemporaryDir folder;
    const QString csv = monthCsv(folder);
    const QString out = folder.filePath(QStringLiteral("net.data"));
    writeBytes(out, "LVF");
    QFile held(out);
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    const CliOutput output = runLedgerixCli({Import, csv, Output, out, Force});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.err, "ledgerix-cli: " + out.toStdString() +
                              ": is in use by another program; it is not replaced; nothing "
                              "written\n");
    EXPECT_EQ(readBytes(out), "LVF");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              (QStringList{QStringLiteral("net.data"), QStringLiteral("rows.csv")}));

    held.close();
    EXPECT_EQ(runLedgerixCli({Import, csv, Output, out, Force}).exitCode, 0);
}

// Root replacing a user's file leaves it the user's, who could else no longer write it.
TEST(Import, AReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file away";
    QTemporaryDir folder;
    const QString csv = monthCsv(folder);
    const QString out = folder.filePath(QStringLiteral("net.data"));
    writeBytes(out, "LVF");
    const QByteArray name = QFile::encodeName(out);
    ASSERT_EQ(::chown(name.constData(), UnprivilegedId, UnprivilegedId), 0);
    ASSERT_EQ(::chmod(name.constData(), 0600), 0);

    ASSERT_EQ(runLedgerixCli({Import, csv, Output, out, Force}).exitCode, 0);
    struct stat info = {};
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, UnprivilegedId);
    EXPECT_EQ(info.st_gid, UnprivilegedId);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(readBytes(out), readBytes(sourceFile(QStringLiteral("examples/month.data"))));
}

TEST(Export, AFullDiskIsNamedAndLeavesNoFile)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("rows.json"));
    const CliOutput output =
        runLedgerixCliFileSizeLimited({Export, sourceFile(QStringLiteral("examples/month.data")),
                                       Format, QStringLiteral("json"), Output, out},
                                      2000);
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.err,
              "ledgerix-cli: " + out.toStdString() + ": the file is too large; nothing written\n");
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}
