#include "tests/support/CliRunner.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const StatRow Good =
    connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534");

// `file` as given, relative to `folder` when one is given.
CliOutput runCheck(const QString& file, const QString& folder = {})
{
    return runLedgerixCli(
        {QStringLiteral("check"), folder.isEmpty() ? file : QDir(folder).relativeFilePath(file)},
        folder);
}

} // namespace

TEST(Check, ASoundFileHasNoFindings)
{
    QTemporaryDir folder;
    const QString empty = folder.filePath(QStringLiteral("empty.data"));
    writeBytes(empty, "LVF");
    for (const QString& file : {sourceFile(QStringLiteral("examples/month.data")), empty}) {
        SCOPED_TRACE(file.toStdString());
        const CliOutput output = runCheck(file);
        EXPECT_EQ(output.exitCode, 0);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "");
    }
}

// Each finding named by the file and the row, in the rules' own words for a reader of Russian.
TEST(Check, NamesEveryFindingOfEveryRow)
{
    const RussianCli russian;
    QTemporaryDir folder;
    const CliOutput output =
        runCheck(writeRows(folder, QStringLiteral("rows.data"), rowsWithFindings()), folder.path());
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.out,
              "rows.data: строка 2: подэлементов 5, а нужно 4\n"
              "rows.data: строка 3: «Отключено» «07.03.2004  23:35:10» не следует из «Подключено» "
              "и «Время в сети»: должно быть «07.03.2004  23:35:09»\n"
              "rows.data: строка 4: В \"Подключено\" МЕСЯЦ указан неверно. Допустимое значение от "
              "01 до 12.\n"
              "rows.data: строка 4: поле «Время в сети»: «02:30» не время вида «05:30:00»\n"
              "rows.data: строка 4: поле «Отключено» пусто\n"
              "rows.data: строка 4: поле «Оплата»: «5.555» не сумма, которую держит поле (до 4 "
              "цифр, точка, до 2 цифр)\n"
              "rows.data: строка 5: подэлементов 0, а нужно 4\n"
              "rows.data: строка 5: поле «Подключено» пусто\n");
    EXPECT_EQ(output.err, "");
}

TEST(Check, TellsAForeignOrCutFileFromAStatisticsFile)
{
    const RussianCli russian;
    QTemporaryDir folder;
    const std::string three = WriteListFile({Good, Good, Good}).bytes; // rows of 73 bytes
    const struct
    {
        std::string bytes;
        std::string finding;
    } cases[] = {
        {"\x89PNG\r\n\x1A\n", "не файл статистики: не начинается с «LVF»\n"},
        {"", "не файл статистики: не начинается с «LVF»\n"},
        {"LV", "не файл статистики: не начинается с «LVF»\n"},
        {"LVF\x02", "обрывается на байте 4: число строк не полно\n"},
        {three.substr(0, 100), "обрывается на байте 100: строка 2 из 3 не полна\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finding);
        const QString file = folder.filePath(QStringLiteral("file.data"));
        writeBytes(file, c.bytes);
        const CliOutput check = runCheck(file);
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_EQ(check.out, file.toStdString() + ": " + c.finding);

        // The other commands refuse it with the same finding.
        const CliOutput summary = runLedgerixCli({QStringLiteral("summary"), file});
        EXPECT_EQ(summary.exitCode, 1);
        EXPECT_EQ(summary.out, "");
        EXPECT_EQ(summary.err, "ledgerix-cli: " + file.toStdString() + ": " + c.finding);
    }
}

TEST(Check, AFileThatCannotBeReadIsAFailure)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.data"));
    const struct
    {
        QString path;
        std::string err;
    } cases[] = {
        {missing, "ledgerix-cli: " + missing.toStdString() + ": no such file or folder\n"},
        {folder.path(), "ledgerix-cli: " + folder.path().toStdString() + ": is a folder\n"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"check", "summary", "export"}) {
            SCOPED_TRACE(command);
            const CliOutput output = runLedgerixCli({QString::fromLatin1(command), c.path});
            EXPECT_EQ(output.exitCode, 1);
            EXPECT_EQ(output.out, "");
            EXPECT_EQ(output.err, c.err);
        }
    }
}
