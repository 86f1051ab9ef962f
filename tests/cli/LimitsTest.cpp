#include "tests/support/CliRunner.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Far more than the linear work takes, even in a sanitizer build, and far less than a walk
// that starts over for every sub-item.
const QString CpuLimit = u"--cpu=10"_s;

// The program's own needs (Qt Core, the code page tables) come to about 50 MiB of address space.
const QString MemoryLimit = u"--as="_s + QString::number(qint64{120} << 20);

bool sanitizerBuild()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

QStringList entriesOf(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
}

} // namespace

// A row of 65535 empty sub-items is walked once, not once for every sub-item.
TEST(Limits, ARowOfManySubItemsIsExportedInOneWalk)
{
    QTemporaryDir folder;
    const std::vector<StatRow> rows(16, StatRow{"", std::vector<std::string>(65535), -1});
    const QString file = writeRows(folder, u"wide.data"_s, rows);
    const CliOutput output =
        runLedgerixCliLimited({u"export"_s, file, u"--format"_s, u"json"_s}, CpuLimit);
    ASSERT_EQ(output.exitCode, 0) << output.err;
    std::string row = "  {\"caption\": \"\", \"subItems\": [\"\"";
    for (int i = 1; i < 65535; ++i)
        row += ", \"\"";
    row += "], \"imageIndex\": -1}";
    std::string expected = "[\n";
    for (int i = 0; i < 16; ++i)
        expected += row + (i < 15 ? ",\n" : "\n");
    EXPECT_EQ(output.out, expected + "]\n");
}

// Where memory runs out, a command ends with a reason and exit code 1, never an abort, and
// leaves no file behind. Where it need not run out, it does not: a field far too long is
// refused without being copied, and an export to standard output is written as it is made.
TEST(Limits, OutOfMemoryIsAFailureWithItsReason)
{
    if (sanitizerBuild())
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
    QTemporaryDir folder;
    // Thirty rows of five 65535-byte texts of a byte that JSON writes as six.
    const std::string control(65535, '\x01');
    const std::vector<StatRow> rows(30, StatRow{control, {control, control, control, control}, -1});
    const QString file = writeRows(folder, u"wide.data"_s, rows);
    const QString json = folder.filePath(u"wide.json"_s);

    const CliOutput streamed =
        runLedgerixCliLimited({u"export"_s, file, u"--format"_s, u"json"_s}, MemoryLimit);
    EXPECT_EQ(streamed.exitCode, 0) << streamed.err;
    const CliOutput unlimited = runLedgerixCli({u"export"_s, file, u"--format"_s, u"json"_s});
    EXPECT_EQ(streamed.out.size(), 30 * (55 + 5 * (65535 * 6 + 2)) + 29 * 2 + 5);
    EXPECT_TRUE(streamed.out == unlimited.out);

    const CliOutput held = runLedgerixCliLimited(
        {u"export"_s, file, u"--format"_s, u"json"_s, u"-o"_s, json}, MemoryLimit);
    EXPECT_EQ(held.exitCode, 1);
    EXPECT_TRUE(held.err.ends_with("ledgerix-cli: " + file.toStdString() +
                                   ": not enough memory to export it; nothing written\n"))
        << held.err;
    EXPECT_EQ(entriesOf(folder), QStringList{u"wide.data"_s});

    // A CSV line with a 30 MB field.
    const QString csv = folder.filePath(u"long.csv"_s);
    writeBytes(csv, "connect,online,disconnect,payment,traffic\n07.03.2004  21:05:09,00:10:00," +
                        std::string(30 << 20, 'x') + ",1.00,1\n");
    const QString out = folder.filePath(u"out.data"_s);
    const CliOutput refused = runLedgerixCliLimited({u"import"_s, csv, u"-o"_s, out}, MemoryLimit);
    EXPECT_EQ(refused.exitCode, 1);
    const std::string name = csv.toStdString();
    EXPECT_EQ(refused.err, name +
                               ": line 2: field “Disconnected”: a text longer than 65535 bytes\n"
                               "ledgerix-cli: " +
                               name + ": refused; nothing written\n");
    EXPECT_FALSE(QFile::exists(out));
}
