#include "platform/ShutdownChannel.h"

#include "platform/PrivateFolder.h"
#include "platform/ShutdownClient.h"
#include "platform/ShutdownServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    const std::optional<sockaddr_un> address =
        ShutdownChannel::socketAddress(QFile::decodeName(path));
    if (!address)
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A client socket connected to the path, or -1.
int connectedSocket(const QString& path, bool nonBlocking = false)
{
    const std::optional<sockaddr_un> address = ShutdownChannel::socketAddress(path);
    if (!address)
        return -1;
    const int fd =
        ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    if (fd >= 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the other end hangs up within the time, sending nothing.
bool hungUpOn(int fd, int ms)
{
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, ms) != 1)
        return false;
    char byte = 0;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

class ShutdownChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        folder = base.path() + QStringLiteral("/kronlog");
        ASSERT_TRUE(PrivateFolder::make(folder).ok());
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
            const int fd = connectedSocket(ShutdownChannel::socketPath(folder));
            if (fd < 0)
                return false;
            const bool closed =
                ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size() &&
                hungUpOn(fd, 3000);
            ::close(fd);
            return closed;
        });
        EXPECT_TRUE(closedByServer) << bytes.constData();
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(ShutdownChannelTest, IdleAndGarbageClientsAreDroppedAndNeverHoldARequestBack)
{
    int calls = 0;
    ShutdownServer server([&] { ++calls; });
    ASSERT_TRUE(server.listen(folder));
    const QString path = ShutdownChannel::socketPath(folder);

    std::vector<int> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(connectedSocket(path));
        ASSERT_GE(idle.back(), 0);
    }
    std::atomic<qint64> garbageSent{0};
    std::thread garbage([&] {
        const int fd = connectedSocket(path);
        const QByteArray bytes(1 << 20, 'x');
        qint64 sent = 0;
        for (ssize_t n = 0; fd >= 0 && sent < bytes.size(); sent += n) {
            n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                break;
        }
        garbageSent = sent;
        if (fd >= 0)
            ::close(fd);
    });

    // Answered well before any idle client's time is up.
    EXPECT_EQ(whileServing([&] { return ShutdownClient::send(folder, 1000); }), Result::Handled);
    EXPECT_EQ(calls, 1);
    whileServing([&] {
        garbage.join();
        return 0;
    });
    EXPECT_LT(garbageSent.load(), qint64(1 << 20)) << "the garbage was read to its end";

    const bool allDropped = whileServing([&] {
        bool all = true;
        for (const int fd : idle)
            all = hungUpOn(fd, 3 * ShutdownServer::RequestWaitMs) && all;
        return all;
    });
    EXPECT_TRUE(allDropped) << "an idle client was kept";
    for (const int fd : idle)
        ::close(fd);
    EXPECT_TRUE(server.isListening());
}

TEST_F(ShutdownChannelTest, AFloodBeyondTheDescriptorLimitNeverEndsListening)
{
    constexpr int Flood = 1100;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < rlim_t(Flood + 200))
        GTEST_SKIP() << "this process may not hold the flood's descriptors";
    rlimit raised = saved;
    raised.rlim_cur = std::max<rlim_t>(saved.rlim_cur, Flood + 200);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &raised), 0);

    // The listener runs in a process of its own, with far fewer descriptors than the flood.
    QProcess listener;
    listener.start(QStringLiteral(LEDGERIX_SHUTDOWN_LISTENER), {folder, QStringLiteral("64")});
    ASSERT_TRUE(listener.waitForReadyRead(10000)) << "the listener did not start";
    ASSERT_EQ(listener.readLine(), QByteArray("listening\n"));

    std::vector<int> flood;
    for (int i = 0; i < Flood; ++i) {
        const int fd = connectedSocket(ShutdownChannel::socketPath(folder), true);
        if (fd >= 0)
            flood.push_back(fd);
    }
    EXPECT_GT(flood.size(), size_t(200)) << "too few connections to run the listener out";

    EXPECT_EQ(ShutdownClient::send(folder), Result::Handled);
    EXPECT_TRUE(listener.waitForFinished(10000));
    EXPECT_EQ(listener.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(listener.exitCode(), 0) << listener.readAllStandardError().constData();

    for (const int fd : flood)
        ::close(fd);
    if (listener.state() != QProcess::NotRunning) {
        listener.kill();
        listener.waitForFinished(5000);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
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
