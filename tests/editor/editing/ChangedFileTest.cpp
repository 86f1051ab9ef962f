// Saving over a file that another program changed, or that was swapped for a link, after
// the editor opened it.
#include "controls/SmartListView.h"
#include "statfile/StatRowEquality.h"
#include "tests/support/EditorFixture.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Button = Dialogs::Button;

const QString ChangedQuestion = QString::fromUtf8(
    "Файл \"net.data\" изменён другой программой после открытия. Сохранить и потерять эти "
    "изменения?");

class ChangedFile : public EditorFixture
{
protected:
    static QByteArray native(const QString& path) { return QFile::encodeName(path); }

    // The logger's connection, written into the open file in place, as the logger does.
    std::string appendConnection(const QString& path)
    {
        std::vector<StatRow> rows = marchRows();
        rows.push_back(connectionRow("10.03.2004  07:00:00", "00:05:00", "10.03.2004  07:05:00"));
        const std::string bytes = WriteListFile(rows).bytes;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
        return bytes;
    }

    void expectChangedQuestion(const ScriptedDialogs::Call& call)
    {
        EXPECT_EQ(call.caption, QString::fromUtf8("Вопрос..."));
        EXPECT_EQ(call.text, ChangedQuestion);
        EXPECT_EQ(call.icon, Dialogs::Icon::Question);
        EXPECT_EQ(call.buttons, (QList<Button>{Button::Yes, Button::No}));
    }
};

TEST_F(ChangedFile, AConnectionTheLoggerAddedIsOverwrittenOnlyAfterYes)
{
    for (const Button answer : {Button::Yes, Button::No}) {
        SCOPED_TRACE(answer == Button::Yes ? "yes" : "no");
        startWith(marchRows());
        const QString path = window_->state().CurrentFileName;
        click("AddBtn");
        const std::vector<StatRow> edited = list()->document()->rows();
        const std::string logged = appendConnection(path);
        const std::size_t callsBefore = dialogs_.calls().size();

        dialogs_.expectMessage(answer);
        trigger("mtSave");
        ASSERT_EQ(dialogs_.calls().size(), callsBefore + 1);
        expectChangedQuestion(dialogs_.calls().back());
        if (answer == Button::Yes) {
            EXPECT_EQ(readBytes(path), WriteListFile(edited).bytes);
            EXPECT_FALSE(window_->state().Modified);
            trigger("mtSave"); // the file is the editor's again: no question
            EXPECT_EQ(dialogs_.calls().size(), callsBefore + 1);
        } else {
            EXPECT_EQ(readBytes(path), logged);
            EXPECT_TRUE(window_->state().Modified);
            EXPECT_EQ(list()->document()->rows(), edited);
        }
        window_.reset();
    }
}

TEST_F(ChangedFile, YesToTheCloseQuestionThenNoKeepsTheWindowAndTheLoggersFile)
{
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    click("AddBtn");
    const std::string logged = appendConnection(path);

    dialogs_.expectMessage(Button::Yes); // save the changes?
    dialogs_.expectMessage(Button::No);  // and lose the logger's?
    EXPECT_FALSE(window_->close());
    ASSERT_EQ(dialogs_.calls().size(), 2u);
    expectChangedQuestion(dialogs_.calls()[1]);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(readBytes(path), logged);

    // Close the same way: the document stays.
    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectMessage(Button::No);
    trigger("mtClose");
    EXPECT_EQ(window_->state().CurrentFileName, path);
    EXPECT_EQ(readBytes(path), logged);
}

TEST_F(ChangedFile, EveryKindOfChangeIsNoticed)
{
    struct Case
    {
        const char* name;
        void (*change)(const QByteArray& path, const QByteArray& spare);
    };
    const Case cases[] = {
        {"only the modification time, by a nanosecond",
         [](const QByteArray& path, const QByteArray&) {
             struct stat info = {};
             ASSERT_EQ(::stat(path.constData(), &info), 0);
             timespec times[2] = {info.st_atim, info.st_mtim};
             times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
             ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
         }},
        {"replaced by another file of the same size and time",
         [](const QByteArray& path, const QByteArray& spare) {
             struct stat info = {};
             ASSERT_EQ(::stat(path.constData(), &info), 0);
             const timespec times[2] = {info.st_atim, info.st_mtim};
             ASSERT_EQ(::link(path.constData(), spare.constData()), 0);
             ASSERT_EQ(::unlink(path.constData()), 0);
             QFile copy(QFile::decodeName(spare));
             ASSERT_TRUE(copy.copy(QFile::decodeName(path)));
             ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(marchRows());
        const QString path = window_->state().CurrentFileName;
        const QString spare = dir_.filePath(QStringLiteral("spare.data"));
        c.change(native(path), native(spare));
        const std::size_t callsBefore = dialogs_.calls().size();
        dialogs_.expectMessage(Button::No);
        trigger("mtSave");
        ASSERT_EQ(dialogs_.calls().size(), callsBefore + 1);
        expectChangedQuestion(dialogs_.calls().back());
        QFile::remove(spare);
    }
}

TEST_F(ChangedFile, ALinkPutInTheFilesPlaceIsRefused)
{
    const std::string others = "LVF" + std::string(2, '\0') + "the user's other file";
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "to an existing file" : "to a missing file");
        // A file of its own each: the round before left its edit in the journal of its file.
        start(writeRows(targetExists ? QStringLiteral("net.data") : QStringLiteral("net2.data"),
                        marchRows()));
        const QString path = window_->state().CurrentFileName;
        click("AddBtn");
        const QString target = dir_.filePath(QStringLiteral("other.data"));
        if (targetExists)
            writeBytes(QStringLiteral("other.data"), others);
        ASSERT_EQ(::unlink(native(path).constData()), 0);
        ASSERT_EQ(::symlink(native(target).constData(), native(path).constData()), 0);

        const std::size_t boxesBefore = dialogs_.messages().size();
        dialogs_.expectMessage(Button::Ok);
        trigger("mtSave");
        ASSERT_EQ(dialogs_.messages().size(), boxesBefore + 1);
        const ScriptedDialogs::Call box = dialogs_.messages().back();
        EXPECT_EQ(box.icon, Dialogs::Icon::Stop);
        // The error box ends the system's text with a full stop.
        EXPECT_EQ(
            box.text,
            QStringLiteral("Cannot create file \"%1\". %2.").arg(path, qt_error_string(ELOOP)));
        EXPECT_TRUE(window_->state().Modified);
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        if (targetExists)
            EXPECT_EQ(readBytes(target), others);
        else
            EXPECT_FALSE(QFileInfo::exists(target)) << "the link must not create its target";
        window_.reset();
        QFile::remove(path);
        QFile::remove(target);
    }
}

TEST_F(ChangedFile, ALinkThatWasThereAtOpenStillWorks)
{
    const QString real = writeRows(QStringLiteral("real.data"), marchRows());
    const QString path = dir_.filePath(QStringLiteral("net.data"));
    ASSERT_EQ(::symlink("real.data", native(path).constData()), 0);
    start(path);
    click("AddBtn");
    trigger("mtSave");
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(readBytes(real), WriteListFile(list()->document()->rows()).bytes);
}

TEST_F(ChangedFile, ALinkWhoseTargetHasGoneIsRefused)
{
    const QString real = writeRows(QStringLiteral("real.data"), marchRows());
    const QString path = dir_.filePath(QStringLiteral("net.data"));
    ASSERT_EQ(::symlink("real.data", native(path).constData()), 0);
    start(path);
    click("AddBtn");
    ASSERT_TRUE(QFile::remove(real));
    dialogs_.expectMessage(Button::Ok);
    trigger("mtSave");
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages().back().text,
              QStringLiteral("Cannot create file \"%1\". %2.").arg(path, qt_error_string(ENOENT)));
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_FALSE(QFileInfo::exists(real)) << "the link must not create its target";
}

// Save As onto the open file under another name, a link to it, is a Save of that file and
// asks as Save does.
TEST_F(ChangedFile, SaveAsOntoTheOpenFileThroughALinkAsksFirst)
{
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    const QString link = dir_.filePath(QStringLiteral("link.data"));
    ASSERT_TRUE(QFile::link(path, link));
    click("AddBtn");
    const std::string logged = appendConnection(path);

    dialogs_.expectSaveFile(link);
    dialogs_.expectMessage(Button::No);
    trigger("mtSaveAs");
    expectChangedQuestion(dialogs_.calls().back());
    EXPECT_EQ(readBytes(path), logged);
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(window_->state().CurrentFileName, path);
}

} // namespace
