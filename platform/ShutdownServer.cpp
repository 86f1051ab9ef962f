#include "platform/ShutdownServer.h"

#include "platform/PeerUid.h"
#include "platform/ShutdownChannel.h"

#include <QFile>
#include <QLocalSocket>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A request is one short line; anything longer is not ours.
constexpr qint64 MaxRequest = 64;
constexpr int ReplyWaitMs = 1000;

void drop(QLocalSocket* socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

ShutdownServer::ShutdownServer(Handler handler, QObject* parent)
    : ShutdownServer(std::move(handler), geteuid(), parent)
{}

ShutdownServer::ShutdownServer(Handler handler, uid_t acceptedUid, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), acceptedUid_(acceptedUid)
{
    connect(&server_, &QLocalServer::newConnection, this, &ShutdownServer::acceptPending);
}

ShutdownServer::~ShutdownServer() = default;

bool ShutdownServer::listen(const QString& runtimeFolder)
{
    const QString path = ShutdownChannel::socketPath(runtimeFolder);
    if (path.isEmpty())
        return false;
    QLocalServer::removeServer(path);
    if (!server_.listen(path))
        return false;
    // Under a loose umask the socket is born open to everyone; the folder
    // guards it too, but it should not depend on that alone.
    if (::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) != 0) {
        server_.close();
        return false;
    }
    return true;
}

void ShutdownServer::close()
{
    server_.close();
}

bool ShutdownServer::isListening() const
{
    return server_.isListening();
}

QString ShutdownServer::errorString() const
{
    return server_.errorString();
}

void ShutdownServer::acceptPending()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (PeerUid(*socket) != acceptedUid_) {
            drop(socket);
            continue;
        }
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        // The request may have come with the connection.
        if (socket->bytesAvailable() > 0)
            serve(socket);
    }
}

void ShutdownServer::serve(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxRequest)
            drop(socket);
        return;
    }
    const QByteArray line = socket->readLine(MaxRequest + 1);
    if (line != ShutdownChannel::request()) {
        drop(socket);
        return;
    }
    // Handled once per connection; whatever follows is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (handler_)
        handler_();
    // The loop may end right after this slot: the reply must be out by then.
    socket->write(ShutdownChannel::reply());
    socket->flush();
    if (socket->bytesToWrite() > 0)
        socket->waitForBytesWritten(ReplyWaitMs);
    socket->disconnectFromServer();
}
