#include "platform/HeldFile.h"

#include "tests/support/DiskFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using Access = HeldFile::Access;
using Sharing = HeldFile::Sharing;
using Failure = HeldFile::Failure;

namespace {

class Held : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("f.data"));
        ASSERT_TRUE(fixture::writeFile(file, "content"));
    }

    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(Held, ShareModesAdmitOnlyCompatibleHolders)
{
    struct Case
    {
        Sharing first, second;
        bool secondGetsIt;
    };
    const Case cases[] = {
        {Sharing::None, Sharing::None, false},
        {Sharing::None, Sharing::OthersMayRead, false},
        {Sharing::OthersMayRead, Sharing::None, false},
        {Sharing::OthersMayRead, Sharing::OthersMayRead, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
        HeldFile first, second;
        ASSERT_TRUE(first.open(file, Access::ReadExisting, c.first).ok());
        const HeldFile::Result result = second.open(file, Access::ReadWriteExisting, c.second);
        EXPECT_EQ(result.ok(), c.secondGetsIt);
        EXPECT_EQ(second.isHeld(), c.secondGetsIt);
        if (!c.secondGetsIt) {
            EXPECT_EQ(result.failure, Failure::Refused);
            EXPECT_EQ(result.errorText, HeldFile::refusedText());
        }
    }
}

TEST_F(Held, ReleaseAndDestructionDropTheLock)
{
    HeldFile other;
    {
        HeldFile first;
        ASSERT_TRUE(first.open(file, Access::ReadExisting, Sharing::None).ok());
        EXPECT_FALSE(other.open(file, Access::ReadExisting, Sharing::None).ok());
        first.release();
        EXPECT_FALSE(first.isHeld());
        ASSERT_TRUE(other.open(file, Access::ReadExisting, Sharing::None).ok());
        other.release();
        ASSERT_TRUE(first.open(file, Access::ReadExisting, Sharing::None).ok());
        HeldFile moved = std::move(first); // the lock goes with the move
        EXPECT_FALSE(first.isHeld());
        EXPECT_FALSE(other.open(file, Access::ReadExisting, Sharing::None).ok());
    }
    EXPECT_TRUE(other.open(file, Access::ReadExisting, Sharing::None).ok());
    // not inherited by programs started meanwhile
    EXPECT_TRUE(::fcntl(other.handle(), F_GETFD) & FD_CLOEXEC);
}

TEST_F(Held, OpenModesAndWhatTheyRefuse)
{
    HeldFile held;
    const QString missing = dir.filePath(QStringLiteral("missing.data"));
    EXPECT_EQ(held.open(missing, Access::ReadExisting, Sharing::None).failure, Failure::NotFound);
    EXPECT_EQ(held.open(missing, Access::ReadWriteExisting, Sharing::None).failure,
              Failure::NotFound);
    EXPECT_FALSE(QFileInfo::exists(missing));

    ASSERT_TRUE(held.open(missing, Access::ReadCreatePrivate, Sharing::None).ok());
    EXPECT_TRUE(QFileInfo(missing).isFile());
    EXPECT_EQ(QFileInfo(missing).size(), 0);

    // an existing file is opened as it is, not emptied
    ASSERT_TRUE(held.open(file, Access::ReadCreatePrivate, Sharing::None).ok());
    QByteArray bytes;
    ASSERT_TRUE(held.readAll(bytes).ok());
    EXPECT_EQ(bytes, QByteArrayLiteral("content"));
    EXPECT_EQ(held.path(), file);

    for (Access access :
         {Access::ReadExisting, Access::ReadWriteExisting, Access::ReadCreatePrivate})
        EXPECT_EQ(held.open(dir.path(), access, Sharing::None).failure, Failure::NotRegular);
    EXPECT_FALSE(held.isHeld());
}

TEST_F(Held, PipeOrDeviceIsRefusedWithoutBeingOpened)
{
    // Opening a device can act on it (a serial line resets the board behind it). A pipe
    // stands in for one: every open of it is reported.
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, fifo.constData(), IN_OPEN), 0);
    char events[1024];

    for (Access access :
         {Access::ReadExisting, Access::ReadWriteExisting, Access::ReadCreatePrivate}) {
        HeldFile held;
        const HeldFile::Result result = held.open(QFile::decodeName(fifo), access, Sharing::None);
        EXPECT_EQ(result.failure, Failure::NotRegular);
        EXPECT_EQ(result.errorText, HeldFile::notRegularText());
    }
    EXPECT_LT(::read(watch, events, sizeof events), 0) << "the pipe was opened";

    // the watch does see an open
    const int fd = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_GT(::read(watch, events, sizeof events), 0);
    ::close(watch);
}

TEST_F(Held, ReadAllReadsFromTheStartEveryTime)
{
    std::string big(200000, 'x');
    big[199999] = 'y';
    ASSERT_TRUE(fixture::writeFile(file, big));
    HeldFile held;
    ASSERT_TRUE(held.open(file, Access::ReadExisting, Sharing::OthersMayRead).ok());
    QByteArray first, second;
    ASSERT_TRUE(held.readAll(first).ok());
    ASSERT_TRUE(held.readAll(second).ok());
    EXPECT_EQ(first.size(), 200000);
    EXPECT_EQ(first.back(), 'y');
    EXPECT_EQ(first, second);
    held.release();
    EXPECT_EQ(held.readAll(first).failure, Failure::ReadFailed);
}
