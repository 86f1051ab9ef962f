#include "tests/support/CliRunner.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder and files that belong to the user the program runs as.
class UnprivilegedFolder
{
public:
    UnprivilegedFolder() { own(dir_.path()); }

    QString file(const QString& name, const std::string& bytes) const
    {
        const QString path = dir_.filePath(name);
        writeBytes(path, bytes);
        own(path);
        return path;
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    static void own(const QString& path)
    {
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(QFile::encodeName(path).constData(), UnprivilegedId, UnprivilegedId),
                      0);
        }
    }

private:
    QTemporaryDir dir_;
};

void changeMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

const std::string Csv = "connect,online,disconnect,payment,traffic\r\n"
                        "07.03.2004  21:05:09,02:30:00,07.03.2004  23:35:09,12.50,1534\r\n";

} // namespace

TEST(Unprivileged, AFileWeMayNotWriteIsNotReplacedEvenWithForce)
{
    const UnprivilegedFolder folder;
    const QString csv = folder.file(QStringLiteral("rows.csv"), Csv);
    const QString out = folder.file(QStringLiteral("old.data"), "LVF");
    changeMode(out, 0464); // the group may write, its owner may not
    const CliOutput output = runLedgerixCliUnprivileged(
        {QStringLiteral("import"), csv, QStringLiteral("-o"), out, QStringLiteral("--force")});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_EQ(output.err,
              "ledgerix-cli: " + out.toStdString() + ": is read-only; nothing written\n");
    changeMode(out, 0644);
    EXPECT_EQ(readBytes(out), "LVF");
}

TEST(Unprivileged, NothingIsWrittenInAFolderWeMayNotWrite)
{
    const UnprivilegedFolder folder;
    const QString csv = folder.file(QStringLiteral("rows.csv"), Csv);
    const QString shared = folder.path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    UnprivilegedFolder::own(shared);
    changeMode(shared, 0555);
    const QString out = shared + QStringLiteral("/new.data");
    const CliOutput output =
        runLedgerixCliUnprivileged({QStringLiteral("import"), csv, QStringLiteral("-o"), out});
    EXPECT_EQ(output.exitCode, 1);
    EXPECT_TRUE(output.err.starts_with("ledgerix-cli: " + out.toStdString() + ": ")) << output.err;
    EXPECT_TRUE(output.err.ends_with("; nothing written\n")) << output.err;
    EXPECT_TRUE(QDir(shared).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot));
    changeMode(shared, 0755);
}

TEST(Unprivileged, AFileWeMayNotReadIsAFailure)
{
    const UnprivilegedFolder folder;
    const QString file = folder.file(QStringLiteral("secret.data"), "LVF");
    changeMode(file, 0);
    for (const char* command : {"check", "summary", "export", "import"}) {
        SCOPED_TRACE(command);
        QStringList arguments = {QString::fromLatin1(command), file};
        if (arguments[0] == QStringLiteral("import"))
            arguments << QStringLiteral("-o") << folder.path(QStringLiteral("out.data"));
        const CliOutput output = runLedgerixCliUnprivileged(arguments);
        EXPECT_EQ(output.exitCode, 1);
        EXPECT_EQ(output.out, "");
        EXPECT_EQ(output.err, "ledgerix-cli: " + file.toStdString() + ": access is denied\n");
    }
}
