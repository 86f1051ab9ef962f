#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

TEST_F(RuntimeFolderTest, AnXdgRuntimeDirMustBeOursAndPrivate)
{
    const QString mine = sub(QStringLiteral("mine"));
    const QString open = sub(QStringLiteral("open"));
    for (const QString& folder : {mine, open})
        ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString file = sub(QStringLiteral("file"));
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    struct Case
    {
        QString folder;
        QString says; // empty: usable
    };
    std::vector<Case> cases = {
        {mine, {}},
        {open, QString::fromUtf8("её права 0755, а не 0700")},
        {file, QString::fromUtf8("это не папка")},
        {sub(QStringLiteral("missing")), qt_error_string(ENOENT)},
    };
    if (geteuid() == 0) {
        // What `su` without `-` passes on: the other user's own folder.
        const QString foreign = sub(QStringLiteral("foreign"));
        ASSERT_EQ(::mkdir(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        cases.push_back({foreign, QString::fromUtf8("она принадлежит nobody (uid 65534), а не")});
    }
    for (const Case& c : cases) {
        const QString problem = RuntimeFolder::xdgProblem(c.folder, geteuid());
        if (c.says.isEmpty())
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(c.says)) << problem.toStdString();

        // One that cannot be ours counts as unset, and stderr says why.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(c.folder));
        testing::internal::CaptureStderr();
        const QString chosen = RuntimeFolder::candidate();
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.says.isEmpty()) {
            EXPECT_EQ(chosen, c.folder + QStringLiteral("/kronlog"));
            EXPECT_EQ(said, "");
        } else {
            EXPECT_FALSE(chosen.startsWith(c.folder)) << chosen.toStdString();
            EXPECT_NE(said.find(QFile::encodeName(c.folder).toStdString()), std::string::npos)
                << said;
            EXPECT_NE(QString::fromLocal8Bit(said).indexOf(c.says), -1) << said;
        }
    }
}

TEST_F(RuntimeFolderTest, ALinkAboveIsResolvedBeforeUse)
{
    const QString real = sub(QStringLiteral("real"));
    ASSERT_EQ(::mkdir(QFile::encodeName(real).constData(), 0700), 0);
    const QString link = sub(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
    const QString expected = real + QStringLiteral("/kronlog");
    const RuntimeFolder::Prepared prepared = RuntimeFolder::prepare();
    EXPECT_TRUE(prepared.ok());
    EXPECT_EQ(prepared.folder(), expected);
    EXPECT_EQ(RuntimeFolder::locate(), std::optional<QString>(expected));
}

TEST_F(RuntimeFolderTest, LocateNeverCreatesPrepareDoes)
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(base.path()));
    const QString expected = sub(QStringLiteral("kronlog"));

    EXPECT_EQ(RuntimeFolder::locate(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(expected));

    EXPECT_EQ(RuntimeFolder::prepare().folder(), expected);
    EXPECT_EQ(modeOf(expected), mode_t(0700));
    EXPECT_EQ(RuntimeFolder::locate(), std::optional<QString>(expected));
}

TEST_F(RuntimeFolderTest, PrepareNamesWhatIsWrongAndWhose)
{
    const QString target = sub(QStringLiteral("target"));
    ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
    const QString link = sub(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString open = sub(QStringLiteral("open"));
    ASSERT_EQ(::mkdir(QFile::encodeName(open).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0770), 0);
    // Deep enough that the socket's path no longer fits a socket address.
    QString deep = base.path();
    while (deep.size() < 110)
        deep += QStringLiteral("/deeper-folder");

    struct Case
    {
        QString candidate;
        const char* says;
    };
    const Case cases[] = {
        {link, "символическая ссылка"},
        {open, "открыта для записи"},
        {deep, "слишком длинный для сокета"},
    };
    for (const Case& c : cases) {
        const RuntimeFolder::Prepared found = RuntimeFolder::prepare(c.candidate);
        EXPECT_FALSE(found.ok()) << c.candidate.toStdString();
        const QString text = found.problemText();
        EXPECT_TRUE(text.contains(u'"' + c.candidate + u'"')) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.says))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("uid %1").arg(geteuid()))) << text.toStdString();
    }
    EXPECT_TRUE(QDir(target).isEmpty());
}
