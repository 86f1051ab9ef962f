#include "platform/RecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The XDG rule itself is the settings folder's, tested there.
TEST(RecoveryFolderTest, FollowsXdgStateHomeOrTheHomesLocalState)
{
    const QString home = QStringLiteral("/home/u");
    EXPECT_EQ(RecoveryFolder::path(QStringLiteral("/home/u/state/"), home),
              QStringLiteral("/home/u/state/kronlog/recovery"));
    EXPECT_EQ(RecoveryFolder::path(QStringLiteral("relative"), home),
              QStringLiteral("/home/u/.local/state/kronlog/recovery"));
}

TEST(RecoveryFolderTest, OneJournalNamePerCanonicalPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("net.data"));
    QFile(file).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(file, dir.filePath(QStringLiteral("link.data"))));
    const QString canonical = RecoveryFolder::canonicalName(file);
    EXPECT_EQ(RecoveryFolder::canonicalName(dir.filePath(QStringLiteral("link.data"))), canonical);
    EXPECT_EQ(RecoveryFolder::canonicalName(dir.filePath(QStringLiteral("./net.data"))), canonical);
    EXPECT_EQ(RecoveryFolder::canonicalName(dir.filePath(QStringLiteral("gone.data"))),
              QFileInfo(dir.filePath(QStringLiteral("gone.data"))).absoluteFilePath())
        << "a name that leads nowhere stays absolute";

    const QString journal = RecoveryFolder::journalPath(QStringLiteral("/r"), canonical);
    EXPECT_TRUE(journal.startsWith(QStringLiteral("/r/")));
    EXPECT_TRUE(journal.endsWith(QStringLiteral(".journal")));
    EXPECT_EQ(journal.size(), 3 + 64 + 8) << "a hash, so the name never says what was edited";
    EXPECT_NE(RecoveryFolder::journalPath(QStringLiteral("/r"), canonical + QStringLiteral("x")),
              journal);
}
