// The journal as the window keeps it: what goes in, when it ends, and the recovery at Open.
// A window destroyed without closing stands for a program that ended without the close
// question (the shutdown command, a kill).
#include "controls/SmartListView.h"
#include "journal/JournalReader.h"
#include "platform/RecoveryFolder.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Button = Dialogs::Button;

class JournalWindow : public EditorFixture
{
protected:
    JournalWindow() { QDir().mkpath(RecoveryFolder::path()); }
    ~JournalWindow() override
    {
        // Nothing of this test for the next one.
        window_.reset();
        QDir(QFileInfo(RecoveryFolder::path()).path()).removeRecursively();
    }

    QString file_ = writeRows(u"net.data"_s, marchRows());

    QString journal() const
    {
        return RecoveryFolder::journalPath(RecoveryFolder::path(),
                                           RecoveryFolder::canonicalName(file_));
    }
    bool journalExists() const { return QFileInfo(journal()).isFile(); }

    // Three edits, one undone and redone, one undone: Add and Replace stay.
    std::vector<StatRow> edit()
    {
        click("AddBtn");
        list()->setCurrentRow(1);
        typeFrom(field("TimeMask"), 0, u"0101500"_s);
        click("EditBtn");
        list()->setCurrentRow(0);
        dialogs_.expectMessage(Button::Yes);
        click("DeleteBtn");
        trigger("mtUndo");
        trigger("mtUndo");
        trigger("mtRedo");
        trigger("mtUndo");
        trigger("mtRedo");
        EXPECT_TRUE(window_->state().Modified);
        return list()->document()->rows();
    }

    // The program ends as the shutdown command ends it: no question, nothing written.
    void shutDown()
    {
        window_->ShutdownRequest();
        EXPECT_TRUE(waitFor([this] { return !window_->isVisible(); }));
        window_.reset();
    }

    // Opens the file again, answering the recovery question with `answer`; returns its text.
    QString reopen(Button answer)
    {
        const std::size_t before = dialogs_.messages().size();
        dialogs_.expectMessage(answer);
        start(file_);
        const std::vector<ScriptedDialogs::Call> boxes = dialogs_.messages();
        if (boxes.size() != before + 1) {
            ADD_FAILURE() << "no recovery question";
            return {};
        }
        const ScriptedDialogs::Call& question = boxes.back();
        EXPECT_EQ(question.caption, u"Вопрос..."_s);
        EXPECT_EQ(question.icon, Dialogs::Icon::Question);
        EXPECT_EQ(question.buttons, (QList<Button>{Button::Yes, Button::No}));
        return question.text;
    }

    void undoAll()
    {
        while (action("mtUndo")->isEnabled())
            trigger("mtUndo");
    }

    // A box of the journal, given once the edit that failed has returned.
    int journalBoxes() const
    {
        int boxes = 0;
        for (const ScriptedDialogs::Call& call : dialogs_.messages())
            boxes += call.text.contains(u"урнал"_s) ? 1 : 0;
        return boxes;
    }
};

TEST_F(JournalWindow, EditsLeftByAShutdownComeBackAtTheNextOpen)
{
    const QDateTime began = QDateTime::currentDateTime().addSecs(-1);
    start(file_);
    const std::string onDisk = readBytes(file_);
    const std::vector<StatRow> edited = edit();
    EXPECT_TRUE(journalExists());
    shutDown();
    EXPECT_TRUE(journalExists()) << "a shutdown keeps the journal";

    const QString question = reopen(Button::Yes);
    const QRegularExpression expected(
        uR"(^Найдены несохранённые изменения файла "net\.data": 2 правок, последняя )"
        uR"((\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)\. Восстановить их\?$)"_s);
    const QRegularExpressionMatch match = expected.match(question);
    ASSERT_TRUE(match.hasMatch()) << question.toStdString();
    const QDateTime last = QDateTime::fromString(match.captured(1), u"dd.MM.yyyy hh:mm:ss"_s);
    EXPECT_TRUE(last >= began && last <= QDateTime::currentDateTime()) << question.toStdString();

    EXPECT_EQ(list()->document()->rows(), edited);
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(pathEdit()->text(), file_);
    EXPECT_EQ(readBytes(file_), onDisk) << "nothing is written until the user saves";
    EXPECT_TRUE(journalExists()) << "the recovered edits are journaled again";

    // The history holds the two edits, and leads back to the file.
    trigger("mtUndo");
    EXPECT_TRUE(window_->state().Modified);
    trigger("mtUndo");
    EXPECT_FALSE(action("mtUndo")->isEnabled());
    EXPECT_EQ(list()->document()->rows(), marchRows());
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_FALSE(journalExists()) << "undone back to the file: nothing left to offer";
}

TEST_F(JournalWindow, NoRemovesTheJournalAndTheNextOpenAsksNothing)
{
    start(file_);
    edit();
    shutDown();
    reopen(Button::No);
    EXPECT_EQ(list()->document()->rows(), marchRows());
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_FALSE(journalExists());
    window_.reset();
    start(file_);
    EXPECT_EQ(list()->document()->rows(), marchRows());
    EXPECT_TRUE(dialogs_.calls().size() == 2u) << "the delete and the recovery question only";
}

TEST_F(JournalWindow, RowsTheLoggerAppendedStayAfterTheRecoveredOnes)
{
    start(file_);
    const std::vector<StatRow> edited = edit();
    shutDown();
    std::vector<StatRow> logged = marchRows();
    const std::vector<StatRow> appended = {connectionRow("20.03.2004  10:00:00"),
                                           connectionRow("21.03.2004  11:00:00")};
    logged.insert(logged.end(), appended.begin(), appended.end());
    writeRows(u"net.data"_s, logged);

    const QString question = reopen(Button::Yes);
    EXPECT_TRUE(question.endsWith(
        u". После этого в файл добавлено строк: 2; они останутся в конце. Восстановить их?"_s))
        << question.toStdString();
    std::vector<StatRow> expected = edited;
    expected.insert(expected.end(), appended.begin(), appended.end());
    EXPECT_EQ(list()->document()->rows(), expected);

    // The file stands as the logger left it: Save writes without asking.
    const std::size_t calls = dialogs_.calls().size();
    trigger("mtSave");
    EXPECT_EQ(dialogs_.calls().size(), calls);
    EXPECT_EQ(readBytes(file_), WriteListFile(expected).bytes);
    undoAll();
    EXPECT_EQ(list()->document()->rows(), logged)
        << "undo goes back to the file with the logger's rows";
}

TEST_F(JournalWindow, AFileChangedOtherwiseRecoversOntoTheBaseAndSaveAsks)
{
    start(file_);
    const std::vector<StatRow> edited = edit();
    shutDown();
    const std::vector<StatRow> other = {connectionRow("01.04.2004  00:00:00")};
    writeRows(u"net.data"_s, other);

    const QString question = reopen(Button::Yes);
    EXPECT_TRUE(question.endsWith(u". Файл с тех пор изменён другой программой: при сохранении "
                                  u"будет задан вопрос. Восстановить их?"_s))
        << question.toStdString();
    EXPECT_EQ(list()->document()->rows(), edited);
    EXPECT_TRUE(window_->state().Modified);

    dialogs_.expectMessage(Button::Yes);
    trigger("mtSave");
    EXPECT_TRUE(dialogs_.messages().back().text.contains(u"изменён другой программой"_s));
    EXPECT_EQ(readBytes(file_), WriteListFile(edited).bytes);
    undoAll();
    EXPECT_EQ(list()->document()->rows(), marchRows())
        << "undo goes back to the rows the edits were made on";
}

TEST_F(JournalWindow, EveryWayOfGivingTheEditsUpOrSavingThemEndsTheJournal)
{
    struct Case
    {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Save", [this] { trigger("mtSave"); }},
        {"UndoToTheFile", [this] { undoAll(); }},
        {"CloseWithoutSaving",
         [this] {
             dialogs_.expectMessage(Button::No);
             trigger("mtClose");
         }},
        {"ExitWithoutSaving",
         [this] {
             dialogs_.expectMessage(Button::No);
             window_->close();
         }},
        {"OpenAnotherFile",
         [this] {
             dialogs_.expectMessage(Button::Yes); // go on without saving
             dialogs_.expectOpenFile(writeRows(u"other.data"_s, marchRows()));
             trigger("mtOpen");
         }},
        {"SaveAs",
         [this] {
             dialogs_.expectSaveFile(dir_.filePath(u"copy.data"_s));
             trigger("mtSaveAs");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeRows(u"net.data"_s, marchRows());
        start(file_);
        edit();
        ASSERT_TRUE(journalExists());
        c.end();
        EXPECT_FALSE(journalExists());
        EXPECT_TRUE(QDir(RecoveryFolder::path()).isEmpty()) << "no journal anywhere";
        window_.reset();
    }
}

TEST_F(JournalWindow, AnUndoPastTheSavedStateIsAnEditOfItsOwn)
{
    start(file_);
    click("AddBtn");
    trigger("mtSave");
    const std::vector<StatRow> saved = list()->document()->rows();
    trigger("mtUndo");
    const std::vector<StatRow> undone = list()->document()->rows();
    shutDown();

    EXPECT_TRUE(reopen(Button::Yes).contains(u": 1 правок, "_s));
    EXPECT_EQ(list()->document()->rows(), undone);
    trigger("mtUndo");
    EXPECT_EQ(list()->document()->rows(), saved);
    EXPECT_FALSE(window_->state().Modified);
}

TEST_F(JournalWindow, AnUnreadableJournalIsPutAsideAndTheFileOpensAsItIs)
{
    QFile garbage(journal());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("LXJ\x01 not a record");
    garbage.close();

    dialogs_.expectMessage(Button::Ok);
    start(file_);
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    const QString aside = journal() + u".bad"_s;
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(aside))
        << dialogs_.messages()[0].text.toStdString();
    EXPECT_EQ(list()->document()->rows(), marchRows());
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_FALSE(journalExists());
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("LXJ\x01 not a record"));
}

TEST_F(JournalWindow, AFolderThatFailsItsChecksMeansNoJournalAndOneBox)
{
    // Writable by others: anyone could put a journal of theirs in its place.
    const QString folder = RecoveryFolder::path();
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    start(file_);
    dialogs_.expectMessage(Button::Ok);
    click("AddBtn");
    EXPECT_TRUE(waitFor([this] { return journalBoxes() == 1; }));
    EXPECT_TRUE(dialogs_.messages().back().text.contains(folder))
        << dialogs_.messages().back().text.toStdString();
    click("AddBtn");
    trigger("mtUndo");
    waitFor([] { return false; }, 100);
    EXPECT_EQ(journalBoxes(), 1);
    EXPECT_EQ(list()->document()->rowCount(), 4) << "the editing goes on";
    EXPECT_TRUE(QDir(folder).isEmpty());

    // Saving does not bring the box back either.
    trigger("mtSave");
    click("AddBtn");
    waitFor([] { return false; }, 100);
    EXPECT_EQ(journalBoxes(), 1);
}

TEST_F(JournalWindow, AFullDiskWhileJournalingLeavesTheEditingGoingWithOneBox)
{
    start(file_);
    click("AddBtn");
    const qint64 started = QFileInfo(journal()).size();
    ASSERT_GT(started, 0);
    {
        // Room for the next step (an Add takes 92 bytes here), not for the one after.
        FileSizeLimit full(static_cast<rlim_t>(started) + 150);
        dialogs_.expectMessage(Button::Ok);
        click("AddBtn");
        click("AddBtn");
        click("AddBtn");
        EXPECT_TRUE(waitFor([this] { return journalBoxes() == 1; }));
    }
    EXPECT_TRUE(dialogs_.messages().back().text.contains(journal()));
    EXPECT_EQ(list()->document()->rowCount(), 7) << "the editing goes on";
    trigger("mtUndo");
    waitFor([] { return false; }, 100);
    EXPECT_EQ(journalBoxes(), 1);

    // What went in before stays for a recovery: the two Adds the disk had room for.
    const std::vector<StatRow> twoAdded = [this] {
        std::vector<StatRow> rows = list()->document()->rows();
        rows.resize(5);
        return rows;
    }();
    shutDown();
    EXPECT_TRUE(reopen(Button::Yes).contains(u": 2 правок, "_s));
    EXPECT_EQ(list()->document()->rows(), twoAdded);
}

TEST_F(JournalWindow, RecentFilesMarkAFileWithEditsWaiting)
{
    start(file_);
    click("AddBtn");
    shutDown();
    start();
    EXPECT_TRUE(dialogs_.calls().empty()) << "a start with no file asks nothing";
    auto* recent = window_->findChild<QMenu*>(u"mtRecent"_s);
    ASSERT_NE(recent, nullptr);
    Q_EMIT recent->aboutToShow();
    QAction* item = window_->findChild<QAction*>(u"mtRecent1"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().endsWith(u" — несохранённые изменения"_s))
        << item->text().toStdString();
}

} // namespace
