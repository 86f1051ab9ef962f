#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result)
        return QFile::decodeName(result->pw_dir);
    return {};
}

// 0 when the folder is there now, made by us or not.
int makeFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) == 0) {
        // The umask may have taken bits away that we need.
        ::chmod(native.constData(), 0700);
        return 0;
    }
    return errno == EEXIST ? 0 : errno;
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

int SettingsFolder::ensure(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return ENOENT;
    if (const int error = makeFolder(QFileInfo(folder).path()))
        return error;
    return makeFolder(folder);
}
