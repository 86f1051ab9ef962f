#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "tests/controls/listview/ListFixtures.h"
#include "tests/support/FileErrors.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Permission bits bind only an unprivileged user: CTest runs these again as
// nobody when the suite runs as root.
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
        document.addRow(connectionRow("02.03.2004  11:00:00"));
    }
    std::optional<FileError> save(const QString& file) { return saveError(list.SaveToFile(file)); }
    std::optional<FileError> load(const QString& file)
    {
        return loadError(list.LoadFromFile(file), file, list.Msg1(), list.Msg2());
    }

    QTemporaryDir dir;
    StatDocument document;
    TSmartListView list{&document};
};

TEST_F(Unprivileged, FileWeMayNotWriteIsNotReplaced)
{
    // Writable by the group only: the folder is ours, so without the check
    // the replacement would simply rename a new file over it.
    const QString file = dir.filePath(QStringLiteral("net.data"));
    const std::string old = ListFileBytes::Header(0).str();
    ASSERT_TRUE(fixture::writeFile(file, old));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0464), 0);

    const std::optional<FileError> error = save(file);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message,
              QStringLiteral("Cannot create file \"%1\". %2").arg(file, qt_error_string(EACCES)));
    ::chmod(QFile::encodeName(file).constData(), 0644);
    EXPECT_EQ(fixture::readFile(file), old);
}

TEST_F(Unprivileged, FileInAFolderWeMayNotWriteIsNotWrittenInPlace)
{
    // The new file cannot be made beside the old one; writing into the old one instead
    // would leave it cut short if the write failed half way.
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/net.data");
    const std::string old = ListFileBytes::Header(0).str();
    ASSERT_TRUE(fixture::writeFile(file, old));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    const std::optional<FileError> error = save(file);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message,
              QStringLiteral("Cannot create file \"%1\". %2").arg(file, qt_error_string(EACCES)));
    EXPECT_EQ(fixture::readFile(file), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                     QDir::Hidden),
              QStringList{QStringLiteral("net.data")});
}

TEST_F(Unprivileged, FileWeMayNotReadCannotBeOpened)
{
    const QString file = dir.filePath(QStringLiteral("secret.data"));
    ASSERT_TRUE(fixture::writeFile(file, "LVF"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);

    const std::optional<FileError> error = load(file);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message,
              QStringLiteral("Cannot open file \"%1\". %2").arg(file, qt_error_string(EACCES)));
    EXPECT_EQ(list.rowCount(), 1);
}
