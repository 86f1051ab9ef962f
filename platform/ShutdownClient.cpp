#include "platform/ShutdownClient.h"

#include "platform/FileDescriptor.h"
#include "platform/PeerUid.h"
#include "platform/ShutdownChannel.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int ConnectTimeoutMs = 2000;
constexpr int WriteTimeoutMs = 2000;

// A blocking Unix-socket connect waits while the listener's queue is full;
// the send timeout bounds that wait, and the request's write after it.
void boundWrites(int fd, int ms)
{
    timeval limit{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

bool connectTo(int fd, const sockaddr_un& address)
{
    int result = -1;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool sendAll(int fd, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent,
                                 static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Reads until `wanted` bytes came, the peer hung up, or the deadline passed.
QByteArray receive(int fd, qsizetype wanted, const QDeadlineTimer& deadline)
{
    QByteArray answer;
    char buffer[64];
    while (answer.size() < wanted) {
        pollfd readable{fd, POLLIN, 0};
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            break;
        const int ready = ::poll(&readable, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer,
                                 static_cast<size_t>(std::min<qsizetype>(wanted - answer.size(),
                                                                         qsizetype(sizeof buffer))),
                                 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    return answer;
}

} // namespace

ShutdownClient::Result ShutdownClient::send(const QString& runtimeFolder, int replyTimeoutMs)
{
    return send(runtimeFolder, replyTimeoutMs, ::geteuid());
}

ShutdownClient::Result ShutdownClient::send(const QString& runtimeFolder, int replyTimeoutMs,
                                            uid_t listenerUid)
{
    const std::optional<sockaddr_un> address =
        ShutdownChannel::socketAddress(ShutdownChannel::socketPath(runtimeFolder));
    if (!address)
        return Result::NoEditor;

    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.valid())
        return Result::NoEditor;
    boundWrites(socket.get(), ConnectTimeoutMs);
    if (!connectTo(socket.get(), *address))
        return Result::NoEditor;
    if (peerUid(socket.get()) != listenerUid)
        return Result::NoEditor;

    boundWrites(socket.get(), WriteTimeoutMs);
    if (!sendAll(socket.get(), ShutdownChannel::request()))
        return Result::NoReply;

    const QByteArray expected = ShutdownChannel::reply();
    const QByteArray answer =
        receive(socket.get(), expected.size(), QDeadlineTimer(replyTimeoutMs));
    return answer == expected ? Result::Handled : Result::NoReply;
}
