#include "tests/cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Permission bits bind only an unprivileged user: CTest runs these again as nobody when the
// suite runs as root.
class Unprivileged : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (::geteuid() == 0) {
            ASSERT_TRUE(qEnvironmentVariableIsEmpty("LEDGERIX_EXPECT_UNPRIVILEGED"))
                << "meant to run as an unprivileged user, but runs as root";
            GTEST_SKIP() << "root ignores permission bits";
        }
        ASSERT_TRUE(dir.isValid());
        csv = dir.filePath(QStringLiteral("rows.csv"));
        WriteBytes(csv, "connect,online,disconnect,payment,traffic\r\n"
                        "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,1534\r\n");
    }

    static void Chmod(const QString& path, mode_t mode)
    {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    }

    QTemporaryDir dir;
    QString csv;
};

TEST_F(Unprivileged, AFileWeMayNotWriteIsNotReplacedEvenWithForce)
{
    const QString out = dir.filePath(QStringLiteral("old.data"));
    WriteBytes(out, "LVF");
    Chmod(out, 0464); // the group may write, we may not
    const CliOutput output = RunLedgerixCli(
        {QStringLiteral("import"), csv, QStringLiteral("-o"), out, QStringLiteral("--force")});
    Chmod(out, 0644);
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.err,
              "ledgerix-cli: '" + out.toStdString() + "': is read-only; nothing written\n");
    EXPECT_EQ(ReadBytes(out), "LVF");
}

TEST_F(Unprivileged, NothingIsWrittenInAFolderWeMayNotWrite)
{
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    Chmod(folder, 0555);
    const QString out = folder + QStringLiteral("/new.data");
    const CliOutput output =
        RunLedgerixCli({QStringLiteral("import"), csv, QStringLiteral("-o"), out});
    Chmod(folder, 0755);
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(output.err.starts_with("ledgerix-cli: '" + out.toStdString() + "': "))
        << output.err;
    EXPECT_TRUE(output.err.ends_with("; nothing written\n")) << output.err;
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot));
}

TEST_F(Unprivileged, AFileWeMayNotReadIsAFailure)
{
    const QString file = dir.filePath(QStringLiteral("secret.data"));
    WriteBytes(file, "LVF");
    Chmod(file, 0);
    for (const char* command : {"check", "summary", "export", "import"}) {
        SCOPED_TRACE(command);
        QStringList arguments = {QString::fromLatin1(command), file};
        if (arguments[0] == QStringLiteral("import")) {
            arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("out.data"));
        }
        const CliOutput output = RunLedgerixCli(arguments);
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "ledgerix-cli: '" + file.toStdString() + "': Permission denied\n");
    }
}
