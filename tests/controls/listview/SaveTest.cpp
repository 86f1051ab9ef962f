#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "platform/HeldFile.h"
#include "platform/StatFileStore.h"
#include "tests/controls/listview/ListFixtures.h"
#include "tests/support/FileErrors.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace fixture;

namespace {

class Save : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    static mode_t modeOf(const QString& file)
    {
        struct stat info = {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return info.st_mode & 07777;
    }

    std::optional<FileError> save(const QString& file) { return saveError(list.SaveToFile(file)); }
    std::optional<FileError> load(const QString& file)
    {
        return loadError(list.LoadFromFile(file), file, list.Msg1(), list.Msg2());
    }

    QTemporaryDir dir;
    StatDocument document;
    TSmartListView list{&document};
};

} // namespace

TEST_F(Save, EmptyListIsTheSignatureAndAZeroCount)
{
    EXPECT_EQ(save(path("net.data")), std::nullopt);
    EXPECT_EQ(readFile(path("net.data")), std::string("LVF\0\0", 5));
}

TEST_F(Save, OneRowIsLaidOutFieldByField)
{
    document.addRow(
        {"00.00.0000  00:00:00", {"00:00:00", "00.00.0000  00:00:00", "0000.00", "000000"}, -1});
    ASSERT_EQ(save(path("net.data")), std::nullopt);
    const std::string expected = std::string("LVF\x01\x00\x04\x00\xff\xff\xff\xff\x14\x00", 13) +
                                 "00.00.0000  00:00:00" + std::string("\x08\x00", 2) + "00:00:00" +
                                 std::string("\x14\x00", 2) + "00.00.0000  00:00:00" +
                                 std::string("\x07\x00", 2) + "0000.00" +
                                 std::string("\x06\x00", 2) + "000000";
    EXPECT_EQ(expected.size(), 82u);
    EXPECT_EQ(readFile(path("net.data")), expected);
}

TEST_F(Save, WritesBackWhatWasLoadedWithoutTheTrailingBytes)
{
    std::string everyByte; // every value a stored text can hold, 0x98 included
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const std::vector<StatRow> rows = {{"c", {}, 7},
                                       {"c", {"1", "2", "3"}, -1},
                                       {"\xcf\xee", {"1", "2", "3", "4", "5"}, 0},
                                       {everyByte, {everyByte}, -1}};
    ASSERT_TRUE(writeFile(path("net.data"), ListFileBytes::Of(rows) + "junk after the last row"));
    ASSERT_EQ(load(path("net.data")), std::nullopt);
    ASSERT_EQ(save(path("net.data")), std::nullopt);
    EXPECT_EQ(readFile(path("net.data")), ListFileBytes::Of(rows));
}

TEST_F(Save, EditsOfLoadedRowsKeepTheOthersInPlaceAndUndoneGiveTheFileBack)
{
    const std::vector<StatRow> loaded = {connectionRow("01.03.2004  10:00:00"),
                                         connectionRow("02.03.2004  11:00:00"),
                                         connectionRow("03.03.2004  12:00:00")};
    ASSERT_TRUE(writeFile(path("net.data"), ListFileBytes::Of(loaded)));
    ASSERT_EQ(load(path("net.data")), std::nullopt);

    // Each kind of edit first, since the first edit of a loaded list lays its rows out.
    struct Edit
    {
        const char* name;
        std::function<void()> apply;
        std::vector<StatRow> expected;
    };
    const StatRow added = connectionRow("04.03.2004  13:00:00");
    const std::vector<Edit> edits = {
        {"replace", [&] { document.replaceRow(1, added); }, {loaded[0], added, loaded[2]}},
        {"delete", [&] { document.deleteRow(0); }, {loaded[1], loaded[2]}},
        {"add", [&] { document.addRow(added); }, {loaded[0], loaded[1], loaded[2], added}},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        ASSERT_EQ(load(path("net.data")), std::nullopt);
        edit.apply();
        ASSERT_EQ(save(path("edited.data")), std::nullopt);
        EXPECT_EQ(readFile(path("edited.data")), ListFileBytes::Of(edit.expected));
        EXPECT_EQ(document.rows(), edit.expected);
    }

    ASSERT_EQ(load(path("net.data")), std::nullopt);
    document.deleteRow(2);
    document.replaceRow(0, added);
    document.addRow(added);
    EXPECT_EQ(document.rows(), (std::vector<StatRow>{added, loaded[1], added}));
    while (document.undoStack()->canUndo())
        document.undoStack()->undo();
    ASSERT_EQ(save(path("undone.data")), std::nullopt);
    EXPECT_EQ(readFile(path("undone.data")), ListFileBytes::Of(loaded));
}

TEST_F(Save, OverALongerFileLeavesExactlyTheNewLength)
{
    std::vector<StatRow> many;
    for (int i = 0; i < 50; ++i)
        many.push_back(connectionRow("01.03.2004  10:00:00"));
    ASSERT_TRUE(writeFile(path("net.data"), ListFileBytes::Of(many)));
    document.addRow(connectionRow("02.03.2004  11:00:00"));
    ASSERT_EQ(save(path("net.data")), std::nullopt);
    EXPECT_EQ(QFileInfo(path("net.data")).size(),
              static_cast<qint64>(ListFileBytes::Of(document.rows()).size()));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("net.data")}) << "no temporary file left";
}

TEST_F(Save, KeepsThePermissionsOfTheFileItReplaces)
{
    ASSERT_TRUE(writeFile(path("net.data"), "LVF"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("net.data")).constData(), 0640), 0);
    document.addRow(connectionRow("02.03.2004  11:00:00"));
    ASSERT_EQ(save(path("net.data")), std::nullopt);
    EXPECT_EQ(modeOf(path("net.data")), 0640u);

    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(save(path("new.data")), std::nullopt);
    EXPECT_EQ(modeOf(path("new.data")), 0666u & ~mask) << "a new file as any program creates one";
}

TEST_F(Save, ThroughALinkReplacesTheLinkedFileAndKeepsTheLink)
{
    ASSERT_TRUE(writeFile(path("real.data"), ListFileBytes::Header(0).raw("old content").str()));
    ASSERT_EQ(::symlink("real.data", QFile::encodeName(path("net.data")).constData()), 0);
    document.addRow(connectionRow("02.03.2004  11:00:00"));
    ASSERT_EQ(save(path("net.data")), std::nullopt);
    EXPECT_EQ(QFileInfo(path("net.data")).symLinkTarget(), path("real.data"));
    EXPECT_EQ(readFile(path("real.data")), ListFileBytes::Of(document.rows()));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("net.data"), QStringLiteral("real.data")}));
}

TEST_F(Save, AFileOfAnotherUserSavedByRootStaysTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const QByteArray file = QFile::encodeName(path("net.data"));
    ASSERT_TRUE(writeFile(path("net.data"), "LVF"));
    ASSERT_EQ(::chown(file.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.constData(), 0600), 0);
    document.addRow(connectionRow("02.03.2004  11:00:00"));
    ASSERT_EQ(save(path("net.data")), std::nullopt);
    struct stat info = {};
    ASSERT_EQ(::stat(file.constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u) << "the logger of that user could no longer write it";
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(readFile(path("net.data")), ListFileBytes::Of(document.rows()));
}

TEST_F(Save, AFileSwappedForALinkMeanwhileNeverGivesTheLinkedFileAway)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    // Root saves in another user's folder while that user swaps the file for a link to one
    // of root's: a save may be refused, but root's file must never become the user's.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("user")));
    const QByteArray target = QFile::encodeName(path("user/net.data"));
    const QByteArray file = QFile::encodeName(path("user/file.tmp"));
    const QByteArray link = QFile::encodeName(path("user/link.tmp"));
    const QByteArray roots = QFile::encodeName(path("root.data"));
    ASSERT_TRUE(writeFile(path("root.data"), "LVF"));
    ASSERT_TRUE(writeFile(path("user/net.data"), "LVF"));
    document.addRow(connectionRow("02.03.2004  11:00:00"));

    std::atomic<bool> stop{false};
    std::thread user([&] {
        while (!stop) {
            const int fd = ::open(file.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0) {
                [[maybe_unused]] const int given = ::fchown(fd, 65534, 65534);
                ::close(fd);
            }
            ::rename(file.constData(), target.constData());
            [[maybe_unused]] const int linked = ::symlink(roots.constData(), link.constData());
            ::rename(link.constData(), target.constData());
        }
    });
    int given = 0;
    for (int i = 0; i < 2000 && given == 0; ++i) {
        save(path("user/net.data"));
        struct stat info = {};
        if (::lstat(roots.constData(), &info) == 0 && info.st_uid != 0)
            ++given;
    }
    stop = true;
    user.join();
    EXPECT_EQ(given, 0);
}

TEST_F(Save, RefusedTargetsAreLeftUntouched)
{
    document.addRow(connectionRow("02.03.2004  11:00:00"));
    const std::string old = ListFileBytes::Header(0).raw("old content").str();

    // held by another process
    const QString held = path("held.data");
    ASSERT_TRUE(writeFile(held, old));
    const int other = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_SH | LOCK_NB), 0);
    std::optional<FileError> error = save(held);
    ::close(other);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        error->message,
        QString::fromUtf8("Cannot create file \"%1\". Файл занят другим процессом").arg(held));
    EXPECT_EQ(readFile(held), old);

    // read-only: no write permission for anyone, which binds root too
    const QString readOnly = path("readonly.data");
    ASSERT_TRUE(writeFile(readOnly, old));
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    error = save(readOnly);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        error->message,
        QStringLiteral("Cannot create file \"%1\". %2").arg(readOnly, qt_error_string(EACCES)));
    EXPECT_EQ(readFile(readOnly), old);
    EXPECT_EQ(modeOf(readOnly), 0444u);

    // a folder of that name, and a folder that does not exist
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.data")));
    error = save(path("folder.data"));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->message.startsWith(
        QStringLiteral("Cannot create file \"%1\". ").arg(path("folder.data"))));
    EXPECT_TRUE(QFileInfo(path("folder.data")).isDir());

    const QString nowhere = path("missing/net.data");
    error = save(nowhere);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(
        error->message.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(nowhere)))
        << error->message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("missing")));

    // a pipe stays a pipe: nothing is renamed over it
    const QString fifo = path("pipe.data");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    error = save(fifo);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        error->message,
        QStringLiteral("Cannot create file \"%1\". %2").arg(fifo, HeldFile::notRegularText()));
    struct stat info = {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    EXPECT_EQ(entries().size(), 4) << entries().join(u' ').toStdString();
}

TEST_F(Save, FailedWriteKeepsTheOldFileWhole)
{
    const std::string old = ListFileBytes::Of({connectionRow("01.03.2004  10:00:00")});
    ASSERT_TRUE(writeFile(path("net.data"), old));
    for (int i = 0; i < 20; ++i)
        document.addRow(connectionRow("02.03.2004  11:00:00"));

    // A file size limit makes the write fail part way, as a full disk does.
    rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FileError> error = save(path("net.data"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->message.startsWith(
        QStringLiteral("Cannot write file \"%1\". ").arg(path("net.data"))))
        << error->message.toStdString();
    EXPECT_EQ(readFile(path("net.data")), old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("net.data")});
}

TEST_F(Save, FailedSyncKeepsTheOldFileWhole)
{
    const std::string old = ListFileBytes::Of({connectionRow("01.03.2004  10:00:00")});
    ASSERT_TRUE(writeFile(path("net.data"), old));
    document.addRow(connectionRow("02.03.2004  11:00:00"));

    // The sync fails as on a network file system or over a quota: the data reach the
    // disk only then.
    const StatFileStore::SyncFunction system = StatFileStore::setSyncFunction([](int) {
        errno = EDQUOT;
        return -1;
    });
    const std::optional<FileError> error = save(path("net.data"));
    StatFileStore::setSyncFunction(system);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, QStringLiteral("Cannot write file \"%1\". %2")
                                  .arg(path("net.data"), qt_error_string(EDQUOT)));
    EXPECT_EQ(readFile(path("net.data")), old);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("net.data")});
}

TEST_F(Save, ListBeyondTheFormatIsRefusedBeforeAnythingIsWritten)
{
    // The list takes no more rows than the format holds; a text may still be too long.
    const std::string old = ListFileBytes::Header(0).str();
    ASSERT_TRUE(writeFile(path("net.data"), old));
    document.addRow(connectionRow("02.03.2004  11:00:00"));
    document.addRow({std::string(65536, 'x'), {}, -1});
    const std::optional<FileError> error = save(path("net.data"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message,
              QString::fromUtf8("Файл \"%1\" не сохранён: в файле статистики помещается не более "
                                "65535 строк, 65535 полей в строке и 65535 байт в поле.")
                  .arg(path("net.data")));
    EXPECT_EQ(readFile(path("net.data")), old);

    document.replaceRow(1, {std::string(65535, 'x'), {}, -1}); // the longest text that fits
    EXPECT_EQ(save(path("net.data")), std::nullopt);
    EXPECT_EQ(QFileInfo(path("net.data")).size(),
              static_cast<qint64>(ListFileBytes::Of(document.rows()).size()));
}
