#include "platform/ShutdownChannel.h"

#include "platform/RuntimeFolder.h"
#include "platform/ShutdownClient.h"
#include "platform/ShutdownServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using Result = ShutdownClient::Result;

namespace {

// The client blocks until the editor has answered, so it runs on its own
// thread while this one serves requests, as the editor's UI thread would.
template <typename F>
auto whileServing(F work) -> decltype(work())
{
    auto future = std::async(std::launch::async, std::move(work));
    const QDeadlineTimer deadline(20000);
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    return future.get();
}

// A raw socket bound at the path, not yet listening; -1 when it cannot be made.
int boundSocket(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return -1;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class ShutdownChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        folder = base.path() + QStringLiteral("/kronlog");
        ASSERT_EQ(RuntimeFolder::ensure(folder), RuntimeFolder::Status::Usable);
    }

    QTemporaryDir base;
    QString folder;
};

} // namespace

TEST_F(ShutdownChannelTest, ClientReturnsOnlyAfterTheHandlerRanOnTheServersThread)
{
    std::atomic<bool> clientReturned{false};
    int calls = 0;
    bool returnedDuringHandler = true;
    std::thread::id handlerThread;
    ShutdownServer server([&] {
        ++calls;
        handlerThread = std::this_thread::get_id();
        // A reply sent before the handler ran would let the client go now.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        returnedDuringHandler = clientReturned.load();
    });
    ASSERT_TRUE(server.listen(folder)) << server.errorString().toStdString();

    const Result result = whileServing([&] {
        const Result r = ShutdownClient::send(folder);
        clientReturned = true;
        return r;
    });
    EXPECT_EQ(result, Result::Handled);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(returnedDuringHandler);
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
}

TEST_F(ShutdownChannelTest, NobodyListeningIsNoEditor)
{
    EXPECT_EQ(ShutdownClient::send(folder), Result::NoEditor);
    EXPECT_EQ(ShutdownClient::send(QString()), Result::NoEditor);

    // A socket left by an editor that died: nothing answers on it.
    const QByteArray path = QFile::encodeName(ShutdownChannel::socketPath(folder));
    const int fd = boundSocket(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(path)));
    EXPECT_EQ(ShutdownClient::send(folder), Result::NoEditor);

    // The next editor replaces it.
    int calls = 0;
    ShutdownServer server([&] { ++calls; });
    ASSERT_TRUE(server.listen(folder)) << server.errorString().toStdString();
    EXPECT_EQ(whileServing([&] { return ShutdownClient::send(folder); }), Result::Handled);
    EXPECT_EQ(calls, 1);

    server.close();
    EXPECT_FALSE(QFileInfo::exists(QString::fromUtf8(path)));
    EXPECT_EQ(ShutdownClient::send(folder), Result::NoEditor);
}

TEST_F(ShutdownChannelTest, AnotherUsersRequestIsRefusedAndNothingHappens)
{
    int calls = 0;
    ShutdownServer server([&] { ++calls; }, geteuid() + 1);
    ASSERT_TRUE(server.listen(folder));

    EXPECT_NE(whileServing([&] { return ShutdownClient::send(folder, 3000); }), Result::Handled);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.isListening());
}

TEST_F(ShutdownChannelTest, AnythingButTheRequestIsDropped)
{
    int calls = 0;
    ShutdownServer server([&] { ++calls; });
    ASSERT_TRUE(server.listen(folder));

    const QByteArray wrong[] = {
        QByteArrayLiteral("1501 0 0\n"), QByteArrayLiteral("1500\n"),
        ShutdownChannel::request().chopped(1) + QByteArray(100, 'x'), // no line end in time
    };
    for (const QByteArray& bytes : wrong) {
        const bool closedByServer = whileServing([&] {
            QLocalSocket socket;
            socket.connectToServer(ShutdownChannel::socketPath(folder));
            if (!socket.waitForConnected(2000))
                return false;
            socket.write(bytes);
            socket.waitForBytesWritten(2000);
            socket.waitForReadyRead(3000);
            const bool answered = socket.bytesAvailable() > 0;
            return !answered && (socket.state() == QLocalSocket::UnconnectedState ||
                                 socket.waitForDisconnected(2000));
        });
        EXPECT_TRUE(closedByServer) << bytes.constData();
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(ShutdownChannelTest, TheSocketIsOursAloneWhateverTheUmask)
{
    const mode_t saved = ::umask(0);
    ShutdownServer server([] {});
    const bool listening = server.listen(folder);
    ::umask(saved);
    ASSERT_TRUE(listening) << server.errorString().toStdString();

    struct stat info
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(ShutdownChannel::socketPath(folder)).constData(), &info),
              0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
}

TEST_F(ShutdownChannelTest, NothingIsSentToAListenerOfAnotherUser)
{
    int calls = 0;
    ShutdownServer server([&] { ++calls; });
    ASSERT_TRUE(server.listen(folder));

    // What a listener planted by another user looks like from here.
    EXPECT_EQ(whileServing([&] { return ShutdownClient::send(folder, 3000, geteuid() + 1); }),
              Result::NoEditor);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(whileServing([&] { return ShutdownClient::send(folder, 3000); }), Result::Handled);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShutdownChannelTest, AFakeListenerCannotHoldTheClient)
{
    // Listeners of ours that are not an editor; each must leave the client
    // with its answer before the reply wait is over.
    enum class Fake
    {
        Silent,     // reads the request and never answers
        WrongReply, // answers something else
        Endless,    // answers without end
        HangsUp     // closes at once
    };
    for (const Fake fake : {Fake::Silent, Fake::WrongReply, Fake::Endless, Fake::HangsUp}) {
        const QByteArray path = QFile::encodeName(ShutdownChannel::socketPath(folder));
        ::unlink(path.constData());
        const int listener = boundSocket(path);
        ASSERT_GE(listener, 0);
        ASSERT_EQ(::listen(listener, 1), 0);

        std::atomic<bool> stop{false};
        std::thread server([&] {
            const int peer = ::accept(listener, nullptr, nullptr);
            if (peer < 0)
                return;
            char request[64];
            if (fake != Fake::HangsUp)
                (void)!::read(peer, request, sizeof request);
            if (fake == Fake::WrongReply)
                (void)!::send(peer, "nope\n", 5, MSG_NOSIGNAL);
            while (fake == Fake::Endless && !stop && ::send(peer, "done", 4, MSG_NOSIGNAL) > 0) {
            }
            while (fake == Fake::Silent && !stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::close(peer);
        });

        const QDeadlineTimer bound(5000);
        const Result result = ShutdownClient::send(folder, 500);
        EXPECT_FALSE(bound.hasExpired()) << int(fake);
        EXPECT_EQ(result, Result::NoReply) << int(fake);
        stop = true;
        server.join();
        ::close(listener);
    }
}
