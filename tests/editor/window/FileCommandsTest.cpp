#include "controls/SmartListView.h"
#include "editor/RecentFiles.h"
#include "platform/FileMessages.h"
#include "tests/editor/window/WindowFixture.h"
#include "tests/support/AppearingFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Button = Dialogs::Button;
using FileCommands = WindowFixture;

// What `ledgerix-cli import` makes of an export.
std::string imported(const QString& exported, const QString& into)
{
    QProcess cli;
    cli.start(QString::fromUtf8(LEDGERIX_CLI_PROGRAM), {u"import"_s, exported, u"-o"_s, into});
    EXPECT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QFile file(into);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Both forms, as the command-line tool reads them back: the very bytes of the file.
TEST_F(FileCommands, ExportInEitherFormImportsBackToTheSameBytes)
{
    startWith(twoMonths());
    const std::string original = readBytes(window_->state().CurrentFileName);
    struct Case
    {
        const char* name;
        int filter;
    };
    for (const Case c : {Case{"net.csv", 0}, Case{"net.json", 1}}) {
        SCOPED_TRACE(c.name);
        const QString exported = dir_.filePath(QString::fromLatin1(c.name));
        dialogs_.expectSaveFile(exported, c.filter);
        trigger("mtExport");
        const ScriptedDialogs::Call& asked = dialogs_.calls().back();
        EXPECT_EQ(asked.saveFileOptions.filters,
                  (QStringList{u"Файлы CSV (*.csv)"_s, u"Файлы JSON (*.json)"_s}));
        EXPECT_EQ(imported(exported, dir_.filePath(u"back.data"_s)), original);
        QFile::remove(dir_.filePath(u"back.data"_s));
    }
    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_FALSE(window_->state().Modified) << "an export is no save";
}

// A row CSV cannot carry whole is not dropped without the user's word; JSON keeps it.
TEST_F(FileCommands, ExportAsksBeforeCsvLosesARow)
{
    std::vector<StatRow> rows = twoMonths();
    rows[1].subItems.push_back("extra");
    startWith(rows);
    const QString exported = dir_.filePath(u"net.csv"_s);
    for (const Button answer : {Button::No, Button::Yes}) {
        SCOPED_TRACE(answer == Button::Yes ? "yes" : "no");
        dialogs_.expectSaveFile(exported, 0);
        dialogs_.expectMessage(answer);
        trigger("mtExport");
        EXPECT_TRUE(dialogs_.calls().back().text.startsWith(
            u"Строк, которые CSV не передаёт целиком: 1 "_s));
        EXPECT_EQ(QFile::exists(exported), answer == Button::Yes);
    }
    dialogs_.expectSaveFile(dir_.filePath(u"net.json"_s), 1);
    trigger("mtExport");
    EXPECT_EQ(imported(dir_.filePath(u"net.json"_s), dir_.filePath(u"back.data"_s)),
              readBytes(window_->state().CurrentFileName));
}

// The export never takes the place of the statistics file it was made from, by its own name or
// through a link to it: the rows would be gone once the file closes.
TEST_F(FileCommands, ExportRefusesTheDocumentsOwnFile)
{
    startWith(twoMonths());
    const QString own = window_->state().CurrentFileName;
    const std::string before = readBytes(own);
    const QString link = dir_.filePath(u"link.csv"_s);
    ASSERT_TRUE(QFile::link(own, link));
    for (const QString& target : {own, dir_.path() + u"/./net.data"_s, link}) {
        SCOPED_TRACE(target.toStdString());
        dialogs_.expectSaveFile(target, 0);
        dialogs_.expectMessage(Button::Ok);
        trigger("mtExport");
        const ScriptedDialogs::Call& box = dialogs_.calls().back();
        EXPECT_EQ(box.icon, Dialogs::Icon::Stop);
        EXPECT_EQ(box.text, u"Экспорт в открытый файл статистики \"net.data\" невозможен: "
                            u"выберите другое имя."_s);
        EXPECT_EQ(readBytes(own), before);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(FileCommands, SaveAsWritesTheNewFileAndMakesItTheDocumentsName)
{
    startWith(twoMonths());
    const QString old = window_->state().CurrentFileName;
    const std::string oldBytes = readBytes(old);
    click("AddBtn");
    ASSERT_TRUE(window_->state().Modified);

    const QString copy = dir_.filePath(u"copy.data"_s);
    dialogs_.expectSaveFile(copy);
    trigger("mtSaveAs");
    EXPECT_EQ(dialogs_.calls().back().saveFileOptions.filters,
              QStringList{u"Файлы статистики (*.data)"_s});
    EXPECT_EQ(readBytes(copy), WriteListFile(list()->document()->rows()).bytes);
    EXPECT_EQ(readBytes(old), oldBytes) << "the old file is left as it was";
    EXPECT_EQ(window_->state().CurrentFileName, copy);
    EXPECT_EQ(pathEdit()->text(), copy);
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_TRUE(waitFor([&] { return RecentFiles().files().value(0) == copy; }));

    // Save writes the new file from now on.
    click("AddBtn");
    trigger("mtSave");
    EXPECT_EQ(readBytes(copy), WriteListFile(list()->document()->rows()).bytes);
    EXPECT_EQ(readBytes(old), oldBytes);
    EXPECT_TRUE(dialogs_.messages().empty());
}

// A file another program holds, and a read-only file: refused with the usual message, and
// the document is as it was.
TEST_F(FileCommands, SaveAsRefusesAHeldAndAReadOnlyFile)
{
    startWith(twoMonths());
    const QString current = window_->state().CurrentFileName;
    click("AddBtn");

    const QString held = writeRows(u"held.data"_s, {});
    const QString readOnly = writeRows(u"readonly.data"_s, {});
    ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0444), 0);
    const int holder = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0); // as another program holds it

    for (const QString& target : {held, readOnly}) {
        SCOPED_TRACE(target.toStdString());
        const std::string before = readBytes(target);
        dialogs_.expectSaveFile(target);
        dialogs_.expectMessage(Button::Ok);
        trigger("mtSaveAs");
        const ScriptedDialogs::Call& box = dialogs_.calls().back();
        EXPECT_EQ(box.icon, Dialogs::Icon::Stop);
        EXPECT_TRUE(box.text.startsWith(u"Cannot create file \""_s)) << box.text.toStdString();
        EXPECT_EQ(readBytes(target), before);
        EXPECT_EQ(window_->state().CurrentFileName, current);
        EXPECT_EQ(pathEdit()->text(), current);
        EXPECT_TRUE(window_->state().Modified);
    }
    ::close(holder);
}

// Neither writes through a link (to whatever it points at) nor onto a folder, a device or a
// pipe, however the dialog was answered: the box says why, and the document is as it was.
TEST_F(FileCommands, SaveAsAndExportRefuseALinkAFolderADeviceAndAPipe)
{
    startWith(twoMonths());
    const QString current = window_->state().CurrentFileName;
    click("AddBtn");
    const QString victim = writeBytes(u"victim.txt"_s, "not a statistics file");
    const QString link = dir_.filePath(u"link.data"_s);
    ASSERT_TRUE(QFile::link(victim, link));
    const QString folder = dir_.filePath(u"folder.data"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = dir_.filePath(u"pipe.data"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case
    {
        QString target;
        QString reason;
    };
    const Case cases[] = {{link, FileMessages::link()},
                          {folder, qt_error_string(EISDIR)},
                          {u"/dev/null"_s, FileMessages::notRegular()},
                          {pipe, FileMessages::notRegular()}};
    for (const char* command : {"mtSaveAs", "mtExport"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command) + " " + c.target.toStdString());
            dialogs_.expectSaveFile(c.target, 0);
            dialogs_.expectMessage(Button::Ok);
            trigger(command);
            const ScriptedDialogs::Call& box = dialogs_.calls().back();
            EXPECT_EQ(box.icon, Dialogs::Icon::Stop);
            EXPECT_TRUE(box.text.startsWith(FileMessages::cannotCreate(c.target, c.reason)))
                << box.text.toStdString();
            EXPECT_EQ(readBytes(victim), "not a statistics file");
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(window_->state().CurrentFileName, current);
            EXPECT_TRUE(window_->state().Modified);
        }
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A new name stays new: the file that took it meanwhile is left as it is, and the box says so.
TEST_F(FileCommands, ANewNameTakenMeanwhileIsNotReplaced)
{
    startWith(twoMonths());
    const QString current = window_->state().CurrentFileName;
    click("AddBtn");
    for (const char* command : {"mtSaveAs", "mtExport"}) {
        SCOPED_TRACE(command);
        const QString appearing = dir_.filePath(QString::fromLatin1(command) + u".new"_s);
        dialogs_.expectSaveFile(appearing, 0);
        dialogs_.expectMessage(Button::Ok);
        {
            const AppearingFile theirs(appearing, "the other program's");
            trigger(command);
        }
        EXPECT_TRUE(dialogs_.calls().back().text.startsWith(
            FileMessages::cannotCreate(appearing, qt_error_string(EEXIST))))
            << dialogs_.calls().back().text.toStdString();
        EXPECT_EQ(readBytes(appearing), "the other program's");
        EXPECT_EQ(window_->state().CurrentFileName, current);
        EXPECT_TRUE(window_->state().Modified);
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "net.data and the two files of the other program; no temporary file left";
}

// Kept for the next window; a file that has gone is greyed; choosing one is Open, question
// about unsaved changes included.
TEST_F(FileCommands, RecentFilesOpenThroughOpen)
{
    const QString first = writeRows(u"first.data"_s, twoMonths());
    const QString second = writeRows(u"second.data"_s, {twoMonths().front()});
    const QString gone = writeRows(u"gone.data"_s, {});
    start(gone);
    dialogs_.expectOpenFile(first);
    trigger("mtOpen");
    dialogs_.expectOpenFile(second);
    trigger("mtOpen");
    ASSERT_TRUE(QFile::remove(gone));

    window_.reset();
    start();
    auto* recent = window_->findChild<QMenu*>(u"mtRecent"_s);
    ASSERT_NE(recent, nullptr);
    Q_EMIT recent->aboutToShow();
    QStringList names;
    QList<bool> enabled;
    for (const char* name : {"mtRecent1", "mtRecent2", "mtRecent3"}) {
        QAction* item = action(name);
        ASSERT_NE(item, nullptr);
        names << item->data().toString();
        enabled << item->isEnabled();
    }
    EXPECT_EQ(names, (QStringList{second, first, gone}));
    EXPECT_EQ(enabled, (QList<bool>{true, true, false}));

    trigger("mtRecent2");
    EXPECT_EQ(window_->state().CurrentFileName, first);
    EXPECT_EQ(list()->rowCount(), 3);

    // With unsaved changes the Open question comes first; No opens nothing.
    click("AddBtn");
    Q_EMIT recent->aboutToShow();
    dialogs_.expectMessage(Button::No);
    trigger("mtRecent2");
    EXPECT_EQ(dialogs_.calls().back().text,
              u"Изменения в текущем файле не сохранены.\r\nПродолжить без сохранения?"_s);
    EXPECT_EQ(window_->state().CurrentFileName, first);
    EXPECT_EQ(list()->rowCount(), 4);
}

} // namespace
