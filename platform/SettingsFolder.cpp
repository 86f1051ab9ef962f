#include "platform/SettingsFolder.h"

#include "platform/UserAccount.h"
#include "platform/XdgBaseFolder.h"

#include <QDir>

QString SettingsFolder::path(const QString& xdgConfigHome, const QString& home)
{
    const QString base = xdgBaseFolder(xdgConfigHome, home, QStringLiteral(".config"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("kronlog")));
}

QString SettingsFolder::path()
{
    return path(qEnvironmentVariable("XDG_CONFIG_HOME"), UserAccount::homeFolder());
}
