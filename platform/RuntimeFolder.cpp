#include "platform/RuntimeFolder.h"

#include "platform/ShutdownChannel.h"
#include "platform/UserAccount.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

QString RuntimeFolder::candidate(const QString& xdgRuntimeDir, uid_t uid, bool runUserIsOurs)
{
    if (!xdgRuntimeDir.isEmpty() && QDir::isAbsolutePath(xdgRuntimeDir))
        return QDir::cleanPath(xdgRuntimeDir + QStringLiteral("/kronlog"));
    if (runUserIsOurs)
        return QStringLiteral("/run/user/%1/kronlog").arg(uid);
    return QStringLiteral("/tmp/kronlog-%1").arg(uid);
}

QString RuntimeFolder::candidate()
{
    const uid_t self = ::geteuid();
    QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) {
        if (const QString problem = xdgProblem(xdg, self); !problem.isEmpty()) {
            const QByteArray line =
                (u"ledgerix: "_s +
                 tr("XDG_RUNTIME_DIR \"%1\" не используется: %2").arg(xdg, problem) + u'\n')
                    .toLocal8Bit();
            std::fputs(line.constData(), stderr);
            xdg.clear();
        }
    }
    const bool runUserIsOurs = xdgProblem(QStringLiteral("/run/user/%1").arg(self), self).isEmpty();
    return candidate(xdg, self, runUserIsOurs);
}

QString RuntimeFolder::xdgProblem(const QString& folder, uid_t uid)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return qt_error_string(errno);
    if (!S_ISDIR(info.st_mode))
        return tr("это не папка");
    if (info.st_uid != uid)
        return tr("она принадлежит %1, а не %2")
            .arg(UserAccount::describe(info.st_uid), UserAccount::describe(uid));
    if ((info.st_mode & 07777) != 0700)
        return tr("её права %1, а не 0700").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

std::optional<QString> RuntimeFolder::locate()
{
    const PrivateFolder::Outcome found = PrivateFolder::check(candidate());
    if (!found.ok())
        return std::nullopt;
    return found.folder;
}

RuntimeFolder::Prepared RuntimeFolder::prepare(const QString& candidate)
{
    Prepared result{PrivateFolder::make(candidate)};
    if (result.found.ok())
        result.socketFits =
            ShutdownChannel::socketAddress(ShutdownChannel::socketPath(result.folder()))
                .has_value();
    return result;
}

QString RuntimeFolder::Prepared::problemText() const
{
    if (!found.ok())
        return found.reason();
    if (!socketFits)
        return RuntimeFolder::tr("Путь к папке \"%1\" (владелец: %2) слишком длинный для сокета")
            .arg(found.folder, UserAccount::describe(::geteuid()));
    return {};
}
