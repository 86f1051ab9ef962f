#pragma once

#include <QLocalServer>
#include <QObject>
#include <functional>
#include <sys/types.h>

class QLocalSocket;

// The running editor's end of the shutdown channel. Requests are handled on
// the thread that owns the server (the UI thread), also while a modal dialog
// runs its own loop; the reply goes out after the handler has returned.
// Connections from another user are dropped without a word.
class ShutdownServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit ShutdownServer(Handler handler, QObject* parent = nullptr);
    // For tests: accept only peers of this uid instead of our own.
    ShutdownServer(Handler handler, uid_t acceptedUid, QObject* parent = nullptr);
    ~ShutdownServer() override;

    // Only the holder of the "Ledgerix" marker may call this: it removes a
    // socket left behind by an editor that died.
    bool listen(const QString& runtimeFolder);
    void close(); // stops listening and removes the socket
    bool isListening() const;
    QString errorString() const;

private:
    void acceptPending();
    void serve(QLocalSocket* socket);

    Handler handler_;
    uid_t acceptedUid_;
    QLocalServer server_;
};
