// A new file never replaces one that took its name meanwhile, whichever way the file system
// lets us put it in place.
#include "platform/NoReplaceRename.h"
#include "platform/StatFileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(NoReplaceRename, EveryMethodTakesAFreeNameAndLeavesATakenOne)
{
    using Method = NoReplaceRename::Method;
    for (const Method method : {Method::Best, Method::Link, Method::FolderLock}) {
        SCOPED_TRACE(static_cast<int>(method));
        QTemporaryDir dir;
        const QString from = dir.filePath(u"new.tmp"_s);
        const QString to = dir.filePath(u"new.data"_s);
        write(from, "new");
        write(dir.filePath(u"taken.data"_s), "theirs");

        EXPECT_EQ(NoReplaceRename::rename(from, dir.filePath(u"taken.data"_s), method), EEXIST);
        EXPECT_EQ(read(dir.filePath(u"taken.data"_s)), "theirs");
        EXPECT_EQ(read(from), "new") << "left for the caller";

        EXPECT_EQ(NoReplaceRename::rename(from, to, method), 0);
        EXPECT_EQ(read(to), "new");
        EXPECT_FALSE(QFile::exists(from));
    }
}

// Two writers of one new name at once, round after round: exactly one makes the file, the
// other is told it exists, and no temporary file stays behind.
TEST(NewFile, OfTwoWritersAtOnceExactlyOneSucceeds)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"out.data"_s);
    const StatFileStore::WritePolicy newFile{StatFileStore::Replace::Nothing, {}};
    for (int round = 0; round < 200; ++round) {
        QFile::remove(target);
        std::atomic<int> ready{0};
        FileOutcome outcomes[2];
        const std::string bytes[2] = {std::string(4096, 'a'), std::string(4096, 'b')};
        auto writer = [&](int which) {
            ++ready;
            while (ready < 2) {
            }
            outcomes[which] = StatFileStore::write(target, bytes[which], newFile);
        };
        std::thread first(writer, 0);
        std::thread second(writer, 1);
        first.join();
        second.join();
        SCOPED_TRACE(round);
        ASSERT_NE(outcomes[0].ok(), outcomes[1].ok());
        const int winner = outcomes[0].ok() ? 0 : 1;
        EXPECT_EQ(outcomes[1 - winner].failure, FileFailure::Exists);
        EXPECT_EQ(read(target).toStdString(), bytes[winner]);
        ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{u"out.data"_s});
    }
}
