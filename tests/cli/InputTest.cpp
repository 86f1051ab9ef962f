#include "tests/support/CliRunner.h"
#include "tests/support/StatRows.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

const StatRow Good =
    connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "12.50", "1534");

} // namespace

// A list followed by a tail far larger than any memory: only the list is read.
TEST(Input, BytesBehindTheLastRowAreNeverRead)
{
    QTemporaryDir folder;
    const QString file = writeRows(folder, u"tail.data"_s, {Good, Good});
    {
        QFile grown(file);
        ASSERT_TRUE(grown.resize(qint64{1} << 40)); // sparse: no disk is used
    }
    const CliOutput check = runLedgerixCli({u"check"_s, file});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "");
    const CliOutput summary = runLedgerixCli({u"summary"_s, file, u"--format"_s, u"csv"_s});
    EXPECT_EQ(summary.exitCode, 0);
    EXPECT_NE(summary.out.find("\r\n2004-03,2,18000,2500,3068\r\n"), std::string::npos)
        << summary.out;
    const CliOutput exported = runLedgerixCli({u"export"_s, file});
    EXPECT_EQ(exported.exitCode, 0);
    EXPECT_EQ(exported.err, "");
}

// A device without end is not a statistics file, told after its first bytes.
TEST(Input, AnEndlessDeviceIsRefusedNotReadForever)
{
    for (const QString& command : {u"check"_s, u"summary"_s, u"export"_s}) {
        SCOPED_TRACE(command.toStdString());
        const CliOutput output = runLedgerixCli({command, u"/dev/zero"_s});
        EXPECT_EQ(output.exitCode, 1);
        const std::string foreign = "/dev/zero: not a statistics file: does not begin with “LVF”";
        EXPECT_NE((output.out + output.err).find(foreign), std::string::npos)
            << output.out << output.err;
    }
}

// A file larger than the memory there is ends in a refusal, not in an abort.
TEST(Input, AnInputLargerThanMemoryIsAFailedRead)
{
    // A system that grants any allocation would let the read fill the memory instead.
    QFile overcommit(u"/proc/sys/vm/overcommit_memory"_s);
    if (overcommit.open(QIODevice::ReadOnly) && overcommit.readAll().trimmed() == "1")
        GTEST_SKIP() << "every allocation is granted here";
    QTemporaryDir folder;
    const QString file = folder.filePath(u"huge.csv"_s);
    writeBytes(file, "connect,online,disconnect,payment,traffic\n");
    {
        QFile grown(file);
        ASSERT_TRUE(grown.resize(qint64{1} << 40));
    }
    const CliOutput output =
        runLedgerixCli({u"import"_s, file, u"-o"_s, folder.filePath(u"out.data"_s)});
    EXPECT_EQ(output.exitCode, 1);
    // The last line: a sanitizer's allocator may warn before it.
    const std::string refusal =
        "ledgerix-cli: " + file.toStdString() + ": not enough memory to read it\n";
    EXPECT_TRUE(output.err.ends_with(refusal)) << output.err;
    EXPECT_FALSE(QFile::exists(folder.filePath(u"out.data"_s)));
}
