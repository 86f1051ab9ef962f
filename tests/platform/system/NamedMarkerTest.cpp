#include "platform/NamedMarker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using Status = NamedMarker::Status;

namespace {

class NamedMarkerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path() const { return folder.path(); }

    QTemporaryDir folder;
};

} // namespace

TEST_F(NamedMarkerTest, ProbeMakesNothingAndDropsAtOnce)
{
    const QString made = QDir(path()).filePath(QStringLiteral("Kronlog.lock"));
    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Kronlog")), Status::Absent);
    EXPECT_FALSE(QFileInfo::exists(made)) << "the probe made the logger's marker";

    const mode_t savedMask = ::umask(0);
    NamedMarker holder;
    EXPECT_EQ(holder.acquire(path(), QStringLiteral("Kronlog")), Status::Taken);
    ::umask(savedMask);
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600)) << "the marker is its owner's alone";
    holder.release();

    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Kronlog")), Status::Taken);
    EXPECT_EQ(holder.acquire(path(), QStringLiteral("Kronlog")), Status::Taken)
        << "the probe kept the lock";
}

TEST_F(NamedMarkerTest, AHeldMarkerIsSeenUntilReleased)
{
    // flock locks belong to the open file, so a second open in this process
    // meets the lock as another process would.
    NamedMarker holder;
    ASSERT_EQ(holder.acquire(path(), QStringLiteral("Ledgerix")), Status::Taken);
    EXPECT_TRUE(holder.held());

    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Ledgerix")), Status::HeldByAnother);
    NamedMarker second;
    EXPECT_EQ(second.acquire(path(), QStringLiteral("Ledgerix")), Status::HeldByAnother);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Kronlog")), Status::Absent)
        << "markers of other names are independent";

    holder.release();
    EXPECT_FALSE(holder.held());
    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Ledgerix")), Status::Taken);
}

TEST_F(NamedMarkerTest, ProbesAtTheSameMomentDoNotSeeEachOther)
{
    // What a second probe meets while the first one is between its lock and its drop.
    HeldFile probing;
    ASSERT_TRUE(probing
                    .open(NamedMarker::lockPath(path(), QStringLiteral("Kronlog")),
                          HeldFile::Access::ReadCreatePrivate, HeldFile::Sharing::OthersMayRead)
                    .ok());
    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Kronlog")), Status::Taken);
    probing.release();

    NamedMarker logger;
    ASSERT_EQ(logger.acquire(path(), QStringLiteral("Kronlog")), Status::Taken);
    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Kronlog")), Status::HeldByAnother);
}

TEST_F(NamedMarkerTest, AStartedProgramDoesNotInheritTheMarker)
{
    NamedMarker holder;
    ASSERT_EQ(holder.acquire(path(), QStringLiteral("Ledgerix")), Status::Taken);
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("10")});
    ASSERT_TRUE(child.waitForStarted(5000));

    holder.release();
    EXPECT_EQ(NamedMarker::probe(path(), QStringLiteral("Ledgerix")), Status::Taken)
        << "the child still holds the lock it inherited";
    child.kill();
    child.waitForFinished(5000);
}

TEST_F(NamedMarkerTest, OtherFailuresAreNotHeld)
{
    const QDir dir(path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("Dir.lock")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")),
                            dir.filePath(QStringLiteral("Planted.lock"))));

    struct Case
    {
        QString folder;
        QString name;
        Status probed;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("missing")), QStringLiteral("Kronlog"), Status::Absent},
        {path(), QStringLiteral("Dir"), Status::Failed},
        {path(), QStringLiteral("Planted"), Status::Failed},    // a link is never followed
        {QString(), QStringLiteral("Kronlog"), Status::Absent}, // no runtime folder at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamedMarker::probe(c.folder, c.name), c.probed) << c.name.toStdString();
        NamedMarker marker;
        EXPECT_EQ(marker.acquire(c.folder, c.name), Status::Failed) << c.name.toStdString();
        EXPECT_FALSE(marker.held());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Kronlog.lock")));
}

TEST_F(NamedMarkerTest, APipeInTheMarkersPlaceDoesNotStallTheCheck)
{
    const QByteArray fifo =
        QFile::encodeName(QDir(path()).filePath(QStringLiteral("Kronlog.lock")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    auto check = std::async(std::launch::async, [&] {
        NamedMarker marker;
        return std::pair{NamedMarker::probe(path(), QStringLiteral("Kronlog")),
                         marker.acquire(path(), QStringLiteral("Kronlog"))};
    });
    if (check.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Give the stuck open() its writer so that the test ends, then fail.
        for (int i = 0;
             i < 20 && check.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready;
             ++i) {
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        FAIL() << "opening the marker waited for a writer";
    }
    const auto [probed, acquired] = check.get();
    EXPECT_EQ(probed, Status::Failed);
    EXPECT_EQ(acquired, Status::Failed);
}
