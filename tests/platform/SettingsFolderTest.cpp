#include "platform/SettingsFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(SettingsFolderTest, FollowsXdgConfigHomeOrTheHomesConfig)
{
    struct Case
    {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/u/settings", "/home/u/settings/kronlog"},
        {"/home/u/settings/", "/home/u/settings/kronlog"},
        {"", "/home/u/.config/kronlog"},
        {"relative", "/home/u/.config/kronlog"}, // the XDG rules say to ignore it
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsFolder::path(QString::fromUtf8(c.xdg), QStringLiteral("/home/u")),
                  QString::fromUtf8(c.expected))
            << c.xdg;
}

TEST(SettingsFolderTest, MakesTheFolderAndTheOneAboveOwnerOnly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = SettingsFolder::path({}, home.path());
    const mode_t savedMask = ::umask(0);
    const int made = SettingsFolder::ensure(folder);
    ::umask(savedMask);
    ASSERT_EQ(made, 0);
    for (const QString& path : {folder, home.path() + QStringLiteral("/.config")}) {
        struct stat info
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, mode_t(0700)) << path.toStdString();
    }
    EXPECT_EQ(SettingsFolder::ensure(folder), 0) << "a folder already there is fine";
    EXPECT_NE(SettingsFolder::ensure(home.path() + QStringLiteral("/a/b/kronlog")), 0)
        << "only the one folder above is made";
}
