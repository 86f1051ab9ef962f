#include "platform/JournalFile.h"

#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class JournalFileTest : public testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    QByteArray contents(const QString& file) const
    {
        int error = 0;
        return JournalFile::read(file, error).value_or(QByteArray("(unread)"));
    }

    QStringList entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::System); }

    QTemporaryDir dir_;
};

TEST_F(JournalFileTest, CreatesAPrivateFileInPlaceOfTheOldOne)
{
    const QString file = path("j");
    int error = -1;
    EXPECT_TRUE(JournalFile::create(file, "first", error));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(JournalFile::create(file, "second", error));
    EXPECT_EQ(contents(file), "second");
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("j")}) << "nothing left beside it";

    EXPECT_FALSE(JournalFile::create(path("missing/j"), "x", error));
    EXPECT_EQ(error, ENOENT);
}

TEST_F(JournalFileTest, AnAppendIsInTheFileAtOnce)
{
    const QString file = path("j");
    int error = 0;
    std::unique_ptr<JournalFile> journal = JournalFile::create(file, "base|", error);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->append("one|"), 0);
    EXPECT_EQ(contents(file), "base|one|");
    EXPECT_EQ(journal->append("two|"), 0);
    EXPECT_EQ(contents(file), "base|one|two|");
    journal.reset();
    EXPECT_EQ(contents(file), "base|one|two|") << "kept when closed";
}

// A full disk, made by a file size limit: a record that does not fit goes again, whole.
TEST_F(JournalFileTest, AnAppendThatFailsPartWayIsTakenBack)
{
    const QString file = path("j");
    int error = 0;
    std::unique_ptr<JournalFile> journal = JournalFile::create(file, "base|", error);
    ASSERT_TRUE(journal);
    int full = 0;
    {
        FileSizeLimit limit(12);
        full = journal->append("a record too long for the room left|");
    }
    EXPECT_EQ(full, EFBIG);
    EXPECT_EQ(contents(file), "base|");
    EXPECT_EQ(journal->append("next|"), 0);
    EXPECT_EQ(contents(file), "base|next|");
}

// A sync that waits until the test lets it go, and counts.
std::mutex gateMutex;
std::condition_variable gateMoved;
bool gateOpen = true;
std::atomic<int> syncs{0};
std::atomic<int> syncResult{0};

int gatedSync(int)
{
    ++syncs;
    std::unique_lock lock(gateMutex);
    gateMoved.wait(lock, [] { return gateOpen; });
    if (syncResult != 0) {
        errno = syncResult;
        return -1;
    }
    return 0;
}

class JournalSync : public JournalFileTest
{
protected:
    JournalSync()
    {
        syncs = 0;
        syncResult = 0;
        setGate(true);
        old_ = JournalFile::setSyncFunction(gatedSync);
    }
    ~JournalSync() override
    {
        setGate(true);
        JournalFile::setSyncFunction(old_);
    }

    static void setGate(bool open)
    {
        {
            const std::lock_guard lock(gateMutex);
            gateOpen = open;
        }
        gateMoved.notify_all();
    }

    static bool waitForSyncs(int count)
    {
        for (int i = 0; i < 500 && syncs < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return syncs >= count;
    }

    JournalFile::SyncFunction old_ = nullptr;
};

// The appends go on while the disk takes its time; what they wrote meanwhile is made durable
// in one sync, not one each.
TEST_F(JournalSync, AppendsNeverWaitForTheDiskAndShareASync)
{
    setGate(false);
    int error = 0;
    std::unique_ptr<JournalFile> journal = JournalFile::create(path("j"), "base|", error);
    ASSERT_TRUE(journal);
    ASSERT_TRUE(waitForSyncs(1)) << "the new file is made durable";
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(journal->append("step|"), 0);
    EXPECT_EQ(syncs, 1) << "the sync still waits on the disk";
    setGate(true);
    journal.reset();
    EXPECT_EQ(syncs, 2) << "twenty appends, one sync, when closed";
}

TEST_F(JournalSync, ASyncThatFailedFailsTheNextAppend)
{
    syncResult = EIO;
    int error = 0;
    std::unique_ptr<JournalFile> journal = JournalFile::create(path("j"), "base|", error);
    ASSERT_TRUE(journal);
    ASSERT_TRUE(waitForSyncs(1));
    int appended = 0;
    for (int i = 0; i < 100 && (appended = journal->append("x")) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(appended, EIO);
}

TEST_F(JournalSync, ARemovedJournalIsGoneAndNoLongerSynced)
{
    const QString file = path("j");
    int error = 0;
    std::unique_ptr<JournalFile> journal = JournalFile::create(file, "base|", error);
    ASSERT_TRUE(journal);
    ASSERT_TRUE(waitForSyncs(1));
    EXPECT_EQ(journal->append("step|"), 0);
    EXPECT_EQ(journal->remove(), 0);
    journal.reset();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(syncs, 1) << "the step appended last was not synced for a file that is gone";
}

TEST_F(JournalFileTest, ReadRefusesWhatIsNoPlainFile)
{
    int error = 0;
    EXPECT_FALSE(JournalFile::read(path("missing"), error));
    EXPECT_EQ(error, ENOENT);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(JournalFile::read(path("folder"), error));
    EXPECT_EQ(error, EISDIR);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    EXPECT_FALSE(JournalFile::read(path("pipe"), error)) << "and returns instead of waiting";
    EXPECT_EQ(error, EINVAL);
    ASSERT_TRUE(JournalFile::create(path("real"), "bytes", error));
    ASSERT_TRUE(QFile::link(path("real"), path("link")));
    EXPECT_FALSE(JournalFile::read(path("link"), error));
    EXPECT_EQ(error, ELOOP);
}

TEST_F(JournalFileTest, MovedAsideNeverOverAnotherPutAside)
{
    int error = 0;
    const QString file = path("j");
    ASSERT_TRUE(JournalFile::create(file, "first", error));
    EXPECT_EQ(JournalFile::moveAside(file, error), file + QStringLiteral(".bad"));
    ASSERT_TRUE(JournalFile::create(file, "second", error));
    EXPECT_EQ(JournalFile::moveAside(file, error), file + QStringLiteral(".bad.2"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(contents(file + QStringLiteral(".bad")), "first");
    EXPECT_EQ(contents(file + QStringLiteral(".bad.2")), "second");
    EXPECT_FALSE(JournalFile::moveAside(file, error));
    EXPECT_EQ(error, ENOENT);
}

} // namespace
