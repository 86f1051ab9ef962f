#include "platform/SettingsFolder.h"

#include "platform/UserAccount.h"

#include <QDir>
#include <unistd.h>

namespace {

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    if (const std::optional<UserAccount> account = UserAccount::find(::geteuid()))
        return account->home;
    return {};
}

} // namespace

QString SettingsFolder::path(const QString& xdgConfigHome, const QString& home)
{
    // The XDG rules ask to ignore a relative XDG_CONFIG_HOME.
    const QString base = !xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome)
                             ? xdgConfigHome
                             : QDir(home).filePath(QStringLiteral(".config"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("kronlog")));
}

QString SettingsFolder::path()
{
    return path(qEnvironmentVariable("XDG_CONFIG_HOME"), homeFolder());
}
