#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <list>
#include <memory>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

// The running editor's end of the shutdown channel: a listening Unix socket
// watched by a socket notifier. Requests are handled on the thread that owns
// the server (the UI thread), also while a modal dialog runs its own loop; the
// reply goes out after the handler has returned. Connections from another
// user are dropped without a word.
//
// It never stops listening on its own: a failed accept (out of descriptors)
// drops the oldest connection that has not sent its request, or waits a moment,
// and goes on. A connection that has not sent its request within RequestWaitMs
// is dropped, so idle or garbage clients can neither hold descriptors for good
// nor keep a request from being served.
class ShutdownServer : public QObject
{
public:
    using Handler = std::function<void()>;
    static constexpr int RequestWaitMs = 2000;

    explicit ShutdownServer(Handler handler, QObject* parent = nullptr);
    // For tests: accept only peers of this uid instead of our own.
    ShutdownServer(Handler handler, uid_t acceptedUid, QObject* parent = nullptr);
    ~ShutdownServer() override;

    // Only the holder of the "Ledgerix" marker may call this: it removes a
    // socket left behind by an editor that died.
    bool listen(const QString& runtimeFolder);
    void close(); // stops listening and removes the socket
    bool isListening() const { return fd_ >= 0; }
    QString errorString() const { return error_; }

private:
    struct Client;

    void acceptPending();
    bool dropOldestClient();
    void readFrom(Client* client);
    void drop(Client* client);
    void pauseAccepting();

    Handler handler_;
    uid_t acceptedUid_;
    int fd_ = -1;
    QString path_;
    QString error_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* resume_ = nullptr;
    std::list<std::unique_ptr<Client>> clients_; // oldest first
};
