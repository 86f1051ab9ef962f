#include "platform/RecoveryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(RecoveryFolderTest, FollowsXdgStateHomeOrTheHomesLocalState)
{
    struct Case
    {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/u/state", "/home/u/state/kronlog/recovery"},
        {"/home/u/state/", "/home/u/state/kronlog/recovery"},
        {"", "/home/u/.local/state/kronlog/recovery"},
        {"relative", "/home/u/.local/state/kronlog/recovery"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecoveryFolder::path(QString::fromUtf8(c.xdg), QStringLiteral("/home/u")),
                  QString::fromUtf8(c.expected))
            << c.xdg;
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
