#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using Problem = PrivateFolder::Problem;

namespace {

mode_t modeOf(const QString& path)
{
    namespace fs = std::filesystem;
    return static_cast<mode_t>(fs::symlink_status(path.toStdString()).permissions() &
                               fs::perms::mask);
}
bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::mkdir(native.constData(), 0700) == 0 && ::chmod(native.constData(), mode) == 0;
}

QString ownName()
{
    return QStringLiteral("(uid %1)").arg(::geteuid());
}

class PrivateFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        savedMask = ::umask(022);
    }
    void TearDown() override { ::umask(savedMask); }
    QString sub(const QString& name) const { return QDir(base.path()).filePath(name); }

    QTemporaryDir base;
    mode_t savedMask = 022;
};

} // namespace

TEST_F(PrivateFolderTest, MakesEveryMissingFolderOwnerOnlyWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        const QString top = sub(QStringLiteral("made-%1").arg(mask, 0, 8));
        const QString folder = top + QStringLiteral("/a/b/kronlog");
        ::umask(mask);
        const PrivateFolder::Outcome made = PrivateFolder::make(folder);
        ::umask(022);
        EXPECT_TRUE(made.ok()) << made.reason().toStdString();
        EXPECT_EQ(made.folder, folder);
        for (const QString& path :
             {top, top + QStringLiteral("/a"), top + QStringLiteral("/a/b"), folder})
            EXPECT_EQ(modeOf(path), mode_t(0700)) << path.toStdString() << " umask " << mask;
    }
    // Found again and kept as it is; readable by others is no harm.
    const QString readable = sub(QStringLiteral("readable"));
    ASSERT_TRUE(makeFolder(readable, 0755));
    EXPECT_TRUE(PrivateFolder::make(readable).ok());
    EXPECT_TRUE(PrivateFolder::check(readable).ok());
    EXPECT_EQ(modeOf(readable), mode_t(0755)) << "an existing folder is not changed";
}

TEST_F(PrivateFolderTest, CheckMakesNothing)
{
    const QString folder = sub(QStringLiteral("a/kronlog"));
    const PrivateFolder::Outcome found = PrivateFolder::check(folder);
    EXPECT_EQ(found.problem, Problem::Missing);
    EXPECT_FALSE(QFileInfo::exists(sub(QStringLiteral("a"))));
    EXPECT_TRUE(found.reason().contains(sub(QStringLiteral("a")))) << found.reason().toStdString();
}

TEST_F(PrivateFolderTest, RefusesWhatIsNotOurFolderNamingTheReason)
{
    const QString target = sub(QStringLiteral("target"));
    ASSERT_TRUE(makeFolder(target, 0700));
    const QString link = sub(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString file = sub(QStringLiteral("file"));
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString groupWritable = sub(QStringLiteral("group"));
    ASSERT_TRUE(makeFolder(groupWritable, 0775));
    const QString worldWritable = sub(QStringLiteral("world"));
    ASSERT_TRUE(makeFolder(worldWritable, 01777));

    struct Case
    {
        QString folder;
        Problem problem;
        const char* says;
    };
    const Case cases[] = {
        {link, Problem::Link, "символическая ссылка"},
        {file, Problem::NotAFolder, "не папка"},
        {groupWritable, Problem::OpenToOthers, "права 0775"},
        {worldWritable, Problem::OpenToOthers, "права 1777"},
    };
    for (const Case& c : cases) {
        for (const bool making : {false, true}) {
            const PrivateFolder::Outcome found =
                making ? PrivateFolder::make(c.folder) : PrivateFolder::check(c.folder);
            const QString text = found.reason();
            EXPECT_EQ(found.problem, c.problem) << text.toStdString();
            EXPECT_EQ(found.culprit, c.folder);
            EXPECT_TRUE(text.contains(u'"' + c.folder + u'"')) << text.toStdString();
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
            EXPECT_TRUE(text.contains(ownName())) << text.toStdString();
        }
    }
    EXPECT_TRUE(QDir(target).isEmpty()) << "something was made through the link";
    EXPECT_EQ(modeOf(groupWritable), mode_t(0775)) << "a refused folder is left as it is";
}

TEST_F(PrivateFolderTest, RefusesAFolderInsideOneThatOthersCanChange)
{
    const QString open = sub(QStringLiteral("open"));
    const QString sticky = sub(QStringLiteral("sticky"));
    ASSERT_TRUE(makeFolder(open, 0777));
    ASSERT_TRUE(makeFolder(sticky, 01777));

    // Anyone could swap this one for a folder of theirs after the check.
    const QString swappable = open + QStringLiteral("/kronlog");
    const PrivateFolder::Outcome refused =
        PrivateFolder::make(swappable + QStringLiteral("/deeper"));
    EXPECT_EQ(refused.problem, Problem::OpenToOthers);
    EXPECT_EQ(refused.culprit, open);
    EXPECT_TRUE(refused.reason().contains(QString::fromUtf8("права 0777")))
        << refused.reason().toStdString();
    EXPECT_FALSE(QFileInfo::exists(swappable)) << "made in an unsafe place";
    ASSERT_TRUE(makeFolder(swappable, 0700));
    EXPECT_EQ(PrivateFolder::check(swappable).problem, Problem::OpenToOthers);
    EXPECT_EQ(PrivateFolder::check(swappable + QStringLiteral("/deeper")).culprit, open)
        << "every folder above counts, not just the parent";

    // A sticky folder, like /tmp, lets nobody move what is ours.
    EXPECT_TRUE(PrivateFolder::make(sticky + QStringLiteral("/kronlog")).ok());

    // A home its own group may write (umask 002) is no reason to refuse what lies in it.
    const QString groupHome = sub(QStringLiteral("grouphome"));
    ASSERT_TRUE(makeFolder(groupHome, 0775));
    EXPECT_TRUE(PrivateFolder::make(groupHome + QStringLiteral("/.config/kronlog")).ok());
}

TEST_F(PrivateFolderTest, ALinkAboveIsResolvedAndTheRealPathUsed)
{
    const QString real = sub(QStringLiteral("real"));
    ASSERT_TRUE(makeFolder(real, 0700));
    const QString link = sub(QStringLiteral("home"));
    ASSERT_TRUE(QFile::link(real, link));

    const PrivateFolder::Outcome made =
        PrivateFolder::make(link + QStringLiteral("/.config/kronlog"));
    EXPECT_TRUE(made.ok()) << made.reason().toStdString();
    EXPECT_EQ(made.folder, real + QStringLiteral("/.config/kronlog"));
    EXPECT_TRUE(QFileInfo(made.folder).isDir());
    EXPECT_EQ(PrivateFolder::check(link + QStringLiteral("/.config/kronlog")).folder, made.folder);
}

TEST_F(PrivateFolderTest, RefusesAnotherUsersFolderAndWhatIsInIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    const QString foreign = sub(QStringLiteral("foreign"));
    ASSERT_TRUE(makeFolder(foreign, 0755));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);

    const PrivateFolder::Outcome theirs = PrivateFolder::make(foreign);
    EXPECT_EQ(theirs.problem, Problem::NotOurs);
    EXPECT_EQ(theirs.owner, std::optional<uid_t>(65534));
    EXPECT_TRUE(theirs.reason().contains(QString::fromUtf8("другому пользователю")))
        << theirs.reason().toStdString();
    EXPECT_TRUE(theirs.reason().contains(QStringLiteral("(uid 65534)")))
        << theirs.reason().toStdString();

    // Ours, but inside a folder that the other user may rename things in.
    const PrivateFolder::Outcome inside = PrivateFolder::make(foreign + QStringLiteral("/kronlog"));
    EXPECT_EQ(inside.problem, Problem::NotOurs);
    EXPECT_EQ(inside.culprit, foreign);
    EXPECT_TRUE(inside.reason().contains(QString::fromUtf8("могут подменить")))
        << inside.reason().toStdString();
    EXPECT_FALSE(QFileInfo::exists(foreign + QStringLiteral("/kronlog")));
}

// Permission bits bind only an unprivileged user: CTest runs these again as nobody.
TEST(UnprivilegedPrivateFolder, AFolderThatCannotBeMadeNamesWhereAndWhy)
{
    if (::geteuid() == 0) {
        ASSERT_TRUE(qEnvironmentVariableIsEmpty("LEDGERIX_EXPECT_UNPRIVILEGED"))
            << "meant to run as an unprivileged user, but runs as root";
        GTEST_SKIP() << "root ignores permission bits";
    }
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString locked = base.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(makeFolder(locked, 0500));

    const PrivateFolder::Outcome refused =
        PrivateFolder::make(locked + QStringLiteral("/a/kronlog"));
    EXPECT_EQ(refused.problem, Problem::CannotMake);
    EXPECT_EQ(refused.culprit, locked);
    EXPECT_EQ(refused.systemError, EACCES);
    EXPECT_TRUE(refused.reason().contains(u'"' + locked + u'"')) << refused.reason().toStdString();
    EXPECT_TRUE(refused.reason().contains(qt_error_string(EACCES)))
        << refused.reason().toStdString();

    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0600), 0);
    const PrivateFolder::Outcome closed = PrivateFolder::check(locked + QStringLiteral("/a"));
    EXPECT_EQ(closed.problem, Problem::CannotOpen);
    EXPECT_EQ(closed.culprit, locked + QStringLiteral("/a"));
    ::chmod(QFile::encodeName(locked).constData(), 0700);
}
