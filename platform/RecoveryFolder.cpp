#include "platform/RecoveryFolder.h"

#include "platform/UserAccount.h"
#include "platform/XdgBaseFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

QString RecoveryFolder::path(const QString& xdgStateHome, const QString& home)
{
    const QString base = xdgBaseFolder(xdgStateHome, home, QStringLiteral(".local/state"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("kronlog/recovery")));
}

QString RecoveryFolder::path()
{
    return path(qEnvironmentVariable("XDG_STATE_HOME"), UserAccount::homeFolder());
}

PrivateFolder::Outcome RecoveryFolder::prepare()
{
    return PrivateFolder::make(path());
}

QString RecoveryFolder::journalPath(const QString& folder, const QString& canonicalPath)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(folder).filePath(QString::fromLatin1(hash) + QStringLiteral(".journal"));
}

QString RecoveryFolder::canonicalName(const QString& fileName)
{
    const QFileInfo file(fileName);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}
