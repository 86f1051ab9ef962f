#include "platform/ShutdownChannel.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <sys/socket.h>

QString ShutdownChannel::socketPath(const QString& runtimeFolder)
{
    if (runtimeFolder.isEmpty())
        return {};
    return QDir(runtimeFolder).filePath(QStringLiteral("TDBStatEditForm"));
}

std::optional<sockaddr_un> ShutdownChannel::socketAddress(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.isEmpty() || static_cast<size_t>(native.size()) >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::copy(native.begin(), native.end(), address.sun_path);
    return address;
}

QByteArray ShutdownChannel::request()
{
    return QByteArray::number(ShutdownMessage) + " 0 0\n";
}

QByteArray ShutdownChannel::reply()
{
    return QByteArrayLiteral("done\n");
}
