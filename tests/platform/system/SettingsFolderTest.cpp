#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>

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
