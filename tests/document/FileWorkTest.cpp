// What comes of the document's reads and writes: one kind of failure each, and the document as
// it was whenever one fails.
#include "platform/FileMessages.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/AppearingFile.h"
#include "tests/support/FileErrors.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Replace = StatFileStore::Replace;

class FileWork : public DocumentFixture
{
protected:
    // An open document with an edit not saved yet.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        own = writeRows(u"net.data"_s, {connectionRow("01.03.2004  10:00:00")});
        ASSERT_TRUE(document_.load(own).ok());
        document_.setFileName(own);
        document_.addRow(connectionRow("02.03.2004  11:00:00"));
        rows = document_.rows();
    }

    void expectUnchanged() const
    {
        EXPECT_EQ(document_.rows(), rows);
        EXPECT_TRUE(document_.isModified());
        EXPECT_EQ(document_.fileName(), own);
    }

    QString own;
    std::vector<StatRow> rows;
};

} // namespace

TEST_F(FileWork, AFailedLoadNamesItsKindAndLeavesTheDocument)
{
    ASSERT_TRUE(QDir().mkdir(path(u"folder.data"_s)));
    const QString pipe = path(u"pipe.data"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString held = writeRows(u"held.data"_s, {});
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_SH | LOCK_NB), 0);
    struct Case
    {
        QString file;
        FileFailure failure;
        int systemError;
    };
    const Case cases[] = {
        {path(u"gone.data"_s), FileFailure::Missing, ENOENT},
        {path(u"folder.data"_s), FileFailure::NotRegular, EISDIR},
        {pipe, FileFailure::NotRegular, 0},
        {held, FileFailure::Held, EWOULDBLOCK},
        {write(u"other.data"_s, "MZ"), FileFailure::NotStatistics, 0},
        {write(u"cut.data"_s, ListFileBytes::Header(2).record(rows[0]).str()),
         FileFailure::NotStatistics, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const FileOutcome loaded = document_.load(c.file);
        EXPECT_EQ(loaded.failure, c.failure);
        EXPECT_EQ(loaded.systemError, c.systemError);
        EXPECT_EQ(loaded.path, c.file);
        expectUnchanged();
    }
    ::close(holder);
}

// Save As to a name that is free: the new file is the document's from then on, and another
// program's later write to it is noticed as for a file read.
TEST_F(FileWork, ANewFileIsWrittenAndKnownAsTheDocumentsFile)
{
    const QString copy = path(u"copy.data"_s);
    const FileOutcome saved = document_.save(copy, Replace::Nothing);
    ASSERT_TRUE(saved.ok()) << saveError(saved)->message.toStdString();
    EXPECT_EQ(read(copy), ListFileBytes::Of(rows));
    EXPECT_FALSE(document_.isModified());
    EXPECT_EQ(document_.diskState(copy), StatFileStore::DiskState::Unchanged);
    write(u"copy.data"_s, "LVF");
    EXPECT_EQ(document_.diskState(copy), StatFileStore::DiskState::Changed);
}

// What a save may not replace: the document, the file on disk and the folder stay as they were.
TEST_F(FileWork, ASaveRefusedByItsPolicyChangesNothing)
{
    const QString plain = write(u"plain.data"_s, "plain");
    const QString link = path(u"link.data"_s);
    ASSERT_TRUE(QFile::link(plain, link));
    const QString dangling = path(u"dangling.data"_s);
    ASSERT_TRUE(QFile::link(path(u"nowhere.data"_s), dangling));
    ASSERT_TRUE(QDir().mkdir(path(u"folder.data"_s)));
    const QString pipe = path(u"pipe.data"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case
    {
        QString file;
        Replace replace;
        FileFailure failure;
    };
    const Case cases[] = {
        {plain, Replace::Nothing, FileFailure::Exists},
        {link, Replace::Nothing, FileFailure::Exists},
        {dangling, Replace::Nothing, FileFailure::Exists},
        {link, Replace::PlainFile, FileFailure::Link},
        {dangling, Replace::PlainFile, FileFailure::Link},
        {path(u"folder.data"_s), Replace::PlainFile, FileFailure::NotRegular},
        {pipe, Replace::PlainFile, FileFailure::NotRegular},
        {u"/dev/null"_s, Replace::PlainFile, FileFailure::NotRegular},
    };
    const QStringList before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString() + " " + std::to_string(static_cast<int>(c.replace)));
        EXPECT_EQ(document_.save(c.file, c.replace).failure, c.failure);
        expectUnchanged();
        EXPECT_EQ(read(plain), "plain");
        EXPECT_EQ(entries(), before);
    }
    EXPECT_FALSE(QFileInfo::exists(path(u"nowhere.data"_s)));

    // A plain file the user chose to replace is replaced; the link to it stays a link.
    ASSERT_TRUE(document_.save(plain, Replace::PlainFile).ok());
    EXPECT_EQ(read(plain), ListFileBytes::Of(rows));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(FileWork, ANewFileNeverReplacesOneThatTookItsNameMeanwhile)
{
    const QString appearing = path(u"new.data"_s);
    FileOutcome saved;
    {
        const AppearingFile theirs(appearing, "theirs");
        saved = document_.save(appearing, Replace::Nothing);
    }
    EXPECT_EQ(saved.failure, FileFailure::Exists);
    EXPECT_EQ(saveError(saved)->message,
              FileMessages::cannotCreate(appearing, qt_error_string(EEXIST)));
    EXPECT_EQ(read(appearing), "theirs");
    EXPECT_EQ(entries(), (QStringList{u"net.data"_s, u"new.data"_s})) << "no temporary file left";
    expectUnchanged();
}

// A list beyond the format is refused before any file is touched.
TEST_F(FileWork, AListBeyondTheFormatTouchesNoFile)
{
    document_.addRow({std::string(65536, 'x'), {}, -1});
    const FileOutcome saved = document_.save(path(u"new.data"_s), Replace::Nothing);
    EXPECT_EQ(saved.failure, FileFailure::BeyondFormat);
    EXPECT_EQ(saved.path, path(u"new.data"_s));
    EXPECT_EQ(entries(), QStringList{u"net.data"_s});
}
