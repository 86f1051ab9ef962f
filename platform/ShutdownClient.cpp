#include "platform/ShutdownClient.h"

#include "platform/PeerUid.h"
#include "platform/ShutdownChannel.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <unistd.h>

namespace {

constexpr int ConnectTimeoutMs = 2000;
constexpr int WriteTimeoutMs = 2000;

} // namespace

ShutdownClient::Result ShutdownClient::send(const QString& runtimeFolder, int replyTimeoutMs)
{
    return send(runtimeFolder, replyTimeoutMs, ::geteuid());
}

ShutdownClient::Result ShutdownClient::send(const QString& runtimeFolder, int replyTimeoutMs,
                                            uid_t listenerUid)
{
    const QString path = ShutdownChannel::socketPath(runtimeFolder);
    if (path.isEmpty())
        return Result::NoEditor;

    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(ConnectTimeoutMs))
        return Result::NoEditor;
    if (PeerUid(socket) != listenerUid)
        return Result::NoEditor;

    const QByteArray request = ShutdownChannel::request();
    if (socket.write(request) != request.size())
        return Result::NoReply;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(WriteTimeoutMs))
            return Result::NoReply;
    }

    const QByteArray expected = ShutdownChannel::reply();
    QByteArray answer;
    QDeadlineTimer deadline(replyTimeoutMs);
    while (answer.size() < expected.size()) {
        if (socket.bytesAvailable() == 0) {
            const qint64 left = deadline.remainingTime();
            if (left == 0 || !socket.waitForReadyRead(static_cast<int>(left)))
                return Result::NoReply;
        }
        answer += socket.read(expected.size() - answer.size());
    }
    return answer == expected ? Result::Handled : Result::NoReply;
}
