#include "platform/ShutdownChannel.h"

#include <QDir>
#include <QFile>
#include <sys/socket.h>
#include <sys/un.h>

QString ShutdownChannel::socketPath(const QString& runtimeFolder)
{
    if (runtimeFolder.isEmpty())
        return {};
    return QDir(runtimeFolder).filePath(QStringLiteral("TDBStatEditForm"));
}

bool ShutdownChannel::fitsSocketAddress(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    return !native.isEmpty() && static_cast<size_t>(native.size()) < sizeof(sockaddr_un::sun_path);
}

QByteArray ShutdownChannel::request()
{
    return QByteArray::number(ShutdownMessage) + " 0 0\n";
}

QByteArray ShutdownChannel::reply()
{
    return QByteArrayLiteral("done\n");
}
