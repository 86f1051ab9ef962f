#include "platform/ShutdownChannel.h"

#include <QDir>

QString ShutdownChannel::socketPath(const QString& runtimeFolder)
{
    if (runtimeFolder.isEmpty())
        return {};
    return QDir(runtimeFolder).filePath(QStringLiteral("TDBStatEditForm"));
}

QByteArray ShutdownChannel::request()
{
    return QByteArray::number(ShutdownMessage) + " 0 0\n";
}

QByteArray ShutdownChannel::reply()
{
    return QByteArrayLiteral("done\n");
}
