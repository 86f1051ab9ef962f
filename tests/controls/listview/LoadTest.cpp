#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "platform/HeldFile.h"
#include "statfile/StatRowEquality.h"
#include "tests/controls/listview/ListFixtures.h"
#include "tests/support/FileErrors.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace fixture;

namespace {

class Load : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // the texts the main window gives its list
        list.setMsg1(QString::fromUtf8("Файл \"%s\" отсутствует!"));
        list.setMsg2(QString::fromUtf8(
            "Файл \"%s\" не содержит статистику Kronlog.\r\nПодробнее написано в справке."));
        before = {connectionRow("01.01.2001  01:01:01"), connectionRow("02.01.2001  02:02:02")};
        for (const StatRow& row : before)
            document.addRow(row);
        list.setCurrentRow(1);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    std::optional<FileError> load(const QString& file)
    {
        return loadError(list.LoadFromFile(file), file, list.Msg1(), list.Msg2());
    }

    QTemporaryDir dir;
    StatDocument document;
    TSmartListView list{&document};
    std::vector<StatRow> before;
};

} // namespace

TEST_F(Load, ReadsEveryRowAsStoredAndSelectsNone)
{
    const StatRow zeros = {
        "00.00.0000  00:00:00", {"00:00:00", "00.00.0000  00:00:00", "0000.00", "000000"}, -1};
    const StatRow unusual = {"c", {"1", "2", "3"}, 7};
    const StatRow wide = {"", {"1", "2", "3", "4", "5"}, 0};
    const StatRow bare = {"bare", {}, -2};
    const std::string bytes = ListFileBytes::Header(5)
                                  .record(zeros)
                                  .record(unusual)
                                  .record(wide)
                                  .record(bare)
                                  // a stored text holding a zero byte ends there
                                  .row(1, -1, std::string("ab\0cd", 5))
                                  .text("x")
                                  .raw("trailing bytes are not read")
                                  .str();
    ASSERT_TRUE(writeFile(path("net.data"), bytes));

    QSignalSpy spy(&list, &TSmartListView::selectItem);
    EXPECT_EQ(load(path("net.data")), std::nullopt);

    const std::vector<StatRow> expected = {zeros, unusual, wide, bare, {"ab", {"x"}, -1}};
    EXPECT_TRUE(document.rows() == expected);
    EXPECT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(spy.count(), 1); // the selection that loading ended
    EXPECT_EQ(shown(list, 0, 3), QStringLiteral("00.00.0000  00:00:00"));
    HeldFile logger;
    EXPECT_TRUE(
        logger.open(path("net.data"), HeldFile::Access::ReadExisting, HeldFile::Sharing::None).ok())
        << "still held after the load";
}

TEST_F(Load, SignatureAloneIsAnEmptyList)
{
    ASSERT_TRUE(writeFile(path("empty.data"), "LVF"));
    EXPECT_EQ(load(path("empty.data")), std::nullopt);
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(Load, FailuresNameTheFileAndLeaveTheRowsAsTheyWere)
{
    const QString msg2tail =
        QString::fromUtf8("\" не содержит статистику Kronlog.\r\nПодробнее написано в справке.");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.data")));
    struct Case
    {
        const char* name;
        std::optional<std::string> bytes; // nothing: no file written
        QString message;
    };
    const Case cases[] = {
        {"net.data", std::nullopt, QString::fromUtf8("Файл \"net.data\" отсутствует!")},
        {"folder.data", std::nullopt, QString::fromUtf8("Файл \"folder.data\" отсутствует!")},
        {"zero.data", std::string(), QString::fromUtf8("Файл \"zero.data") + msg2tail},
        {"one.data", std::string("L"), QString::fromUtf8("Файл \"one.data") + msg2tail},
        {"two.data", std::string("LV"), QString::fromUtf8("Файл \"two.data") + msg2tail},
        {"lower.data", ListFileBytes().raw("lvf").u16(0).str(),
         QString::fromUtf8("Файл \"lower.data") + msg2tail},
        {"other.data", std::string("MZ\x90\x00", 4),
         QString::fromUtf8("Файл \"other.data") + msg2tail},
        {"half.data", std::string("LVF\x01", 4), QString::fromUtf8("Файл \"half.data") + msg2tail},
        {"short.data", ListFileBytes::Header(2).record(connectionRow("03.03.2003  03:03:03")).str(),
         QString::fromUtf8("Файл \"short.data") + msg2tail},
        {"cut.data",
         ListFileBytes::Header(1).record(connectionRow("03.03.2003  03:03:03")).str().substr(0, 30),
         QString::fromUtf8("Файл \"cut.data") + msg2tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) {
            // braces kept: a gtest assertion is an if-else of its own
            ASSERT_TRUE(writeFile(path(c.name), *c.bytes));
        }
        QSignalSpy spy(&list, &TSmartListView::selectItem);
        const std::optional<FileError> error = load(path(c.name));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message, c.message);
        EXPECT_TRUE(document.rows() == before);
        EXPECT_EQ(list.currentRow(), 1);
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST_F(Load, HugeFileWithoutTheSignatureIsRefusedWithoutReadingIt)
{
    // Larger than the memory of most machines: reading it whole would fail or take minutes.
    const QString file = path("video.data");
    ASSERT_TRUE(writeFile(file, "RIFF"));
    if (!QFile::resize(file, qint64{64} << 30))
        GTEST_SKIP() << "no sparse files in " << dir.path().toStdString();
    const std::optional<FileError> error = load(file);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, QString::fromUtf8("Файл \"video.data\" не содержит статистику "
                                                "Kronlog.\r\nПодробнее написано в справке."));
    EXPECT_TRUE(document.rows() == before);
}

TEST_F(Load, DefaultMessagesAreTheListsOwn)
{
    StatDocument plainDocument;
    TSmartListView plain(&plainDocument);
    EXPECT_EQ(plain.Msg1(), QStringLiteral("File \"%s\" does not exist!"));
    EXPECT_EQ(plain.Msg2(), QStringLiteral("\"%s\" is not a ListView file!"));
    ASSERT_TRUE(writeFile(path("bad.data"), "XYZ"));
    const auto plainLoad = [&plain](const QString& file) {
        return loadError(plain.LoadFromFile(file), file, plain.Msg1(), plain.Msg2());
    };
    EXPECT_EQ(plainLoad(path("gone.data"))->message,
              QStringLiteral("File \"gone.data\" does not exist!"));
    EXPECT_EQ(plainLoad(path("bad.data"))->message,
              QStringLiteral("\"bad.data\" is not a ListView file!"));
}

TEST_F(Load, FileHeldByAnotherProcessCannotBeOpened)
{
    const QString file = path("held.data");
    ASSERT_TRUE(writeFile(file, ListFileBytes::Header(0).str()));
    // another open file description stands in for the logger holding it
    const int other = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    for (int mode : {LOCK_SH, LOCK_EX}) {
        ASSERT_EQ(::flock(other, mode | LOCK_NB), 0);
        const std::optional<FileError> error = load(file);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message, QString::fromUtf8("Cannot open file \"%1\". Файл занят другим "
                                                    "процессом")
                                      .arg(QFileInfo(file).absoluteFilePath()));
        EXPECT_TRUE(document.rows() == before);
    }
    ::close(other);
    EXPECT_EQ(load(file), std::nullopt) << "loads once released";
}

TEST_F(Load, PipeIsRefusedWithoutWaitingForAWriter)
{
    const QString fifo = path("pipe.data");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::optional<FileError> error = load(fifo);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->message.startsWith(QStringLiteral("Cannot open file \"") + fifo + u'"'))
        << error->message.toStdString();
    EXPECT_TRUE(document.rows() == before);
}
