#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

TEST(ProgramFolderTest, IsTheExecutablesFolderUnlessOverridden)
{
    const QByteArray saved = qgetenv("LEDGERIX_PROGRAM_DIR");
    const bool hadIt = qEnvironmentVariableIsSet("LEDGERIX_PROGRAM_DIR");

    qunsetenv("LEDGERIX_PROGRAM_DIR");
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());
    qputenv("LEDGERIX_PROGRAM_DIR", "");
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());

    qputenv("LEDGERIX_PROGRAM_DIR", "/opt/kronlog/");
    EXPECT_EQ(ProgramFolder::path(), QStringLiteral("/opt/kronlog"));
    EXPECT_EQ(ProgramFolder::filePath(QStringLiteral("Lock")), QStringLiteral("/opt/kronlog/Lock"));

    qputenv("LEDGERIX_PROGRAM_DIR", "some/where");
    EXPECT_EQ(ProgramFolder::path(),
              QDir::current().absoluteFilePath(QStringLiteral("some/where")));

    if (hadIt)
        qputenv("LEDGERIX_PROGRAM_DIR", saved);
    else
        qunsetenv("LEDGERIX_PROGRAM_DIR");
}
