#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Restores the umask and XDG_RUNTIME_DIR a test changed.
class RuntimeFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        savedXdg = qgetenv("XDG_RUNTIME_DIR");
        savedMask = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(savedMask);
        if (hadXdg)
            qputenv("XDG_RUNTIME_DIR", savedXdg);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QString sub(const QString& name) const { return QDir(base.path()).filePath(name); }

    QTemporaryDir base;
    bool hadXdg = false;
    QByteArray savedXdg;
    mode_t savedMask = 022;
};

} // namespace

TEST_F(RuntimeFolderTest, CandidateFollowsXdgRuntimeDirThenRunUserThenTmp)
{
    struct Case
    {
        const char* xdg;
        bool runUserIsOurs;
        const char* expected;
    };
    const Case cases[] = {
        {"/run/user/1000", false, "/run/user/1000/kronlog"},
        {"/run/user/1000/", true, "/run/user/1000/kronlog"},
        {"/elsewhere", true, "/elsewhere/kronlog"},
        {"", true, "/run/user/1000/kronlog"},
        {"", false, "/tmp/kronlog-1000"},
        {"relative/dir", false, "/tmp/kronlog-1000"}, // the XDG rules say to ignore it
        {"relative/dir", true, "/run/user/1000/kronlog"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuntimeFolder::candidate(QString::fromUtf8(c.xdg), 1000, c.runUserIsOurs),
                  QString::fromUtf8(c.expected))
            << c.xdg << " " << c.runUserIsOurs;
}

TEST_F(RuntimeFolderTest, EnsureCreatesMode0700WhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        const QString folder = sub(QStringLiteral("made-%1").arg(mask, 0, 8));
        ::umask(mask);
        EXPECT_EQ(RuntimeFolder::ensure(folder), RuntimeFolder::Status::Usable) << mask;
        EXPECT_EQ(modeOf(folder), mode_t(0700)) << mask;
    }
    // A second call finds it and keeps it.
    EXPECT_EQ(RuntimeFolder::ensure(sub(QStringLiteral("made-22"))), RuntimeFolder::Status::Usable);
}

TEST_F(RuntimeFolderTest, RefusesWhatIsNotOurPrivateDirectory)
{
    const QString open = sub(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);

    const QString target = sub(QStringLiteral("target"));
    ASSERT_EQ(RuntimeFolder::ensure(target), RuntimeFolder::Status::Usable);
    const QString link = sub(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));

    const QString file = sub(QStringLiteral("file"));
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    EXPECT_EQ(RuntimeFolder::check(open), RuntimeFolder::Status::WrongMode);
    EXPECT_EQ(RuntimeFolder::ensure(open), RuntimeFolder::Status::WrongMode);
    EXPECT_EQ(modeOf(open), mode_t(0755)) << "an existing folder is not changed";
    EXPECT_EQ(RuntimeFolder::ensure(link), RuntimeFolder::Status::NotADirectory);
    EXPECT_EQ(RuntimeFolder::ensure(file), RuntimeFolder::Status::NotADirectory);
    EXPECT_EQ(RuntimeFolder::check(sub(QStringLiteral("missing"))), RuntimeFolder::Status::Missing);
    EXPECT_EQ(RuntimeFolder::ensure(sub(QStringLiteral("no/parent"))),
              RuntimeFolder::Status::Missing);
}

TEST_F(RuntimeFolderTest, RefusesAFolderOfAnotherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    const QString foreign = sub(QStringLiteral("foreign"));
    ASSERT_EQ(RuntimeFolder::ensure(foreign), RuntimeFolder::Status::Usable);
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    EXPECT_EQ(RuntimeFolder::check(foreign), RuntimeFolder::Status::NotOurs);
    EXPECT_EQ(RuntimeFolder::ensure(foreign), RuntimeFolder::Status::NotOurs);

    // Ours, but inside a folder that the other user may rename things in.
    ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0755), 0);
    EXPECT_EQ(RuntimeFolder::ensure(foreign + QStringLiteral("/kronlog")),
              RuntimeFolder::Status::UnsafeParent);
    EXPECT_FALSE(QFileInfo::exists(foreign + QStringLiteral("/kronlog")));
}

TEST_F(RuntimeFolderTest, RefusesAFolderInsideOneThatOthersCanChange)
{
    const QString open = sub(QStringLiteral("open"));
    const QString sticky = sub(QStringLiteral("sticky"));
    for (const QString& parent : {open, sticky})
        ASSERT_EQ(::mkdir(QFile::encodeName(parent).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);

    // Anyone could swap this one for a folder of theirs after the check.
    const QString swappable = open + QStringLiteral("/kronlog");
    EXPECT_EQ(RuntimeFolder::ensure(swappable), RuntimeFolder::Status::UnsafeParent);
    EXPECT_FALSE(QFileInfo::exists(swappable)) << "made in an unsafe place";
    ASSERT_EQ(::mkdir(QFile::encodeName(swappable).constData(), 0700), 0);
    EXPECT_EQ(RuntimeFolder::check(swappable), RuntimeFolder::Status::UnsafeParent);
    EXPECT_EQ(RuntimeFolder::check(swappable + QStringLiteral("/deeper")),
              RuntimeFolder::Status::UnsafeParent)
        << "every folder above counts, not just the parent";

    // A sticky folder, like /tmp, lets nobody move what is ours.
    EXPECT_EQ(RuntimeFolder::ensure(sticky + QStringLiteral("/kronlog")),
              RuntimeFolder::Status::Usable);
}

TEST_F(RuntimeFolderTest, ALinkAboveIsResolvedBeforeUse)
{
    const QString real = sub(QStringLiteral("real"));
    ASSERT_EQ(::mkdir(QFile::encodeName(real).constData(), 0700), 0);
    const QString link = sub(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));

    // By name through the link, the link's own folder would go unchecked.
    EXPECT_EQ(RuntimeFolder::ensure(link + QStringLiteral("/kronlog")),
              RuntimeFolder::Status::UnsafeParent);

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
    const QString expected = real + QStringLiteral("/kronlog");
    const RuntimeFolder::Prepared prepared = RuntimeFolder::prepare();
    EXPECT_TRUE(prepared.ok());
    EXPECT_EQ(prepared.folder, expected);
    EXPECT_EQ(RuntimeFolder::locate(), std::optional<QString>(expected));
}

TEST_F(RuntimeFolderTest, LocateNeverCreatesPrepareDoes)
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base.path()));
    const QString expected = sub(QStringLiteral("kronlog"));

    EXPECT_EQ(RuntimeFolder::locate(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(expected));

    EXPECT_EQ(RuntimeFolder::prepare().folder, expected);
    EXPECT_EQ(RuntimeFolder::locate(), std::optional<QString>(expected));
}

TEST_F(RuntimeFolderTest, PrepareNamesWhatIsWrongAndWhose)
{
    const QString target = sub(QStringLiteral("target"));
    ASSERT_EQ(RuntimeFolder::ensure(target), RuntimeFolder::Status::Usable);
    const QString link = sub(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString open = sub(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);

    struct Case
    {
        QString candidate;
        RuntimeFolder::Status status;
        QString culprit;
    };
    const Case cases[] = {
        {link, RuntimeFolder::Status::NotADirectory, link},
        {open, RuntimeFolder::Status::WrongMode, open},
        {sub(QStringLiteral("none/kronlog")), RuntimeFolder::Status::Missing,
         sub(QStringLiteral("none"))},
    };
    for (const Case& c : cases) {
        const RuntimeFolder::Prepared found = RuntimeFolder::prepare(c.candidate);
        EXPECT_EQ(found.status, c.status) << c.candidate.toStdString();
        EXPECT_EQ(found.culprit, c.culprit);
        const QString text = RuntimeFolder::problemText(found);
        EXPECT_TRUE(text.contains(c.culprit)) << text.toStdString();
        if (c.status != RuntimeFolder::Status::Missing) {
            EXPECT_EQ(found.owner, std::optional<uid_t>(geteuid()));
            EXPECT_TRUE(text.contains(QStringLiteral("uid %1").arg(geteuid())))
                << text.toStdString();
        }
    }
}
