#include "platform/ShutdownServer.h"

#include "platform/PeerUid.h"
#include "platform/ShutdownChannel.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A request is one short line; anything longer is not ours.
constexpr qsizetype MaxRequest = 64;
// Out of descriptors with nobody to drop: how long to let the others finish.
constexpr int AcceptPauseMs = 100;

void closeSocket(int fd)
{
    // Linux frees the descriptor even when close() is interrupted: never retry.
    if (fd >= 0)
        ::close(fd);
}

} // namespace

// A connection that has not sent its request yet.
struct ShutdownServer::Client
{
    int fd = -1;
    QByteArray received;
    QSocketNotifier* readable = nullptr;
    QTimer* deadline = nullptr;

    ~Client()
    {
        // Deleted later: this may run inside the notifier's or the timer's own signal.
        if (readable) {
            readable->setEnabled(false);
            readable->deleteLater();
        }
        if (deadline) {
            deadline->stop();
            deadline->deleteLater();
        }
        closeSocket(fd);
    }

    int takeFd() { return std::exchange(fd, -1); }
};

ShutdownServer::ShutdownServer(Handler handler, QObject* parent)
    : ShutdownServer(std::move(handler), geteuid(), parent)
{}

ShutdownServer::ShutdownServer(Handler handler, uid_t acceptedUid, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), acceptedUid_(acceptedUid),
      resume_(new QTimer(this))
{
    resume_->setSingleShot(true);
    connect(resume_, &QTimer::timeout, this, [this] {
        if (notifier_)
            notifier_->setEnabled(true);
    });
}

ShutdownServer::~ShutdownServer()
{
    close();
}

bool ShutdownServer::listen(const QString& runtimeFolder)
{
    close();
    const QString path = ShutdownChannel::socketPath(runtimeFolder);
    const QByteArray native = QFile::encodeName(path);
    const std::optional<sockaddr_un> address = ShutdownChannel::socketAddress(path);
    if (!address) {
        error_ = QStringLiteral("The socket path does not fit a socket address: %1").arg(path);
        return false;
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        error_ = qt_error_string(errno);
        return false;
    }
    // A socket left by an editor that died is in the way; only the marker's
    // holder gets here, so nobody else's socket is removed.
    ::unlink(native.constData());
    // Under a loose umask the socket is born open to everyone; the folder
    // guards it too, but it should not depend on that alone.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::chmod(native.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        error_ = qt_error_string(errno);
        closeSocket(fd);
        ::unlink(native.constData());
        return false;
    }
    fd_ = fd;
    path_ = path;
    error_.clear();
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownServer::acceptPending);
    return true;
}

void ShutdownServer::close()
{
    clients_.clear();
    resume_->stop();
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (fd_ >= 0) {
        closeSocket(fd_);
        fd_ = -1;
        ::unlink(QFile::encodeName(path_).constData());
        path_.clear();
    }
}

void ShutdownServer::acceptPending()
{
    while (fd_ >= 0) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
                // The connection stays queued; room is made for it, or it waits.
                if (dropOldestClient())
                    continue;
                pauseAccepting();
            }
            // EAGAIN: nothing more is waiting. Nothing else ends listening either.
            return;
        }
        if (peerUid(peer) != acceptedUid_) {
            closeSocket(peer);
            continue;
        }
        auto client = std::make_unique<Client>();
        Client* raw = client.get();
        raw->fd = peer;
        raw->readable = new QSocketNotifier(peer, QSocketNotifier::Read, this);
        connect(raw->readable, &QSocketNotifier::activated, this, [this, raw] { readFrom(raw); });
        raw->deadline = new QTimer(this);
        raw->deadline->setSingleShot(true);
        connect(raw->deadline, &QTimer::timeout, this, [this, raw] { drop(raw); });
        raw->deadline->start(RequestWaitMs);
        clients_.push_back(std::move(client));
        // The request may have come with the connection.
        readFrom(raw);
    }
}

bool ShutdownServer::dropOldestClient()
{
    if (clients_.empty())
        return false;
    clients_.pop_front();
    return true;
}

void ShutdownServer::pauseAccepting()
{
    if (notifier_)
        notifier_->setEnabled(false);
    resume_->start(AcceptPauseMs);
}

void ShutdownServer::drop(Client* client)
{
    clients_.remove_if([client](const std::unique_ptr<Client>& c) { return c.get() == client; });
}

void ShutdownServer::readFrom(Client* client)
{
    char buffer[MaxRequest + 1];
    const qsizetype room = MaxRequest + 1 - client->received.size();
    const ssize_t got = ::recv(client->fd, buffer, static_cast<size_t>(room), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        drop(client); // hung up, or failed
        return;
    }
    client->received.append(buffer, got);
    const qsizetype end = client->received.indexOf('\n');
    if (end < 0) {
        if (client->received.size() > MaxRequest)
            drop(client);
        return;
    }
    if (client->received.first(end + 1) != ShutdownChannel::request()) {
        drop(client);
        return;
    }
    // Handled once per connection; whatever follows is not read. The connection
    // leaves the list first, since the handler may run loops of its own.
    const int fd = client->takeFd();
    drop(client);
    if (handler_)
        handler_();
    // The loop may end right after this: the reply goes out now. Five bytes
    // always fit a fresh socket's buffer.
    const QByteArray reply = ShutdownChannel::reply();
    (void)!::send(fd, reply.constData(), static_cast<size_t>(reply.size()),
                  MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(fd, SHUT_RDWR);
    closeSocket(fd);
}
