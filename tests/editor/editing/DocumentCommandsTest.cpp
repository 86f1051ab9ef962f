#include "about/AboutUnit.h"
#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "editor/HelpWindow.h"
#include "editor/LogonEndQuery.h"
#include "platform/RecoveryFolder.h"
#include "rules/FieldRules.h"
#include "tests/support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>

namespace {

using Button = Dialogs::Button;

const char* const EditingControls[] = {"ConnectMask", "TimeMask", "DisconnectMask", "MoneyMask",
                                       "TrafficMask", "AddBtn",   "EditBtn",        "DeleteBtn"};
const char* const EditingActions[] = {"mtSave", "mtClose"};
const char* const AlwaysOnActions[] = {"mtOpen", "mtExit", "mtContents", "mtAbout"};
const char* const AlwaysOnWidgets[] = {"NetList", "PathEdit", "CalcBtn"};

class DocumentCommands : public EditorFixture
{
protected:
    // The ten editing controls are all on or all off; the rest are always on.
    void expectEditing(bool enabled)
    {
        for (const char* name : EditingControls)
            EXPECT_EQ(window_->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), enabled)
                << name;
        for (const char* name : EditingActions)
            EXPECT_EQ(action(name)->isEnabled(), enabled) << name;
        for (const char* name : AlwaysOnActions)
            EXPECT_TRUE(action(name)->isEnabled()) << name;
        for (const char* name : AlwaysOnWidgets)
            EXPECT_TRUE(window_->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled())
                << name;
    }

    void expectNoDocument()
    {
        EXPECT_TRUE(window_->state().CurrentFileName.isEmpty());
        EXPECT_TRUE(pathEdit()->text().isEmpty());
        EXPECT_EQ(list()->rowCount(), 0);
        EXPECT_FALSE(window_->state().Modified);
        expectEditing(false);
    }

    void expectDocument(const QString& path, const std::vector<StatRow>& rows, bool modified)
    {
        EXPECT_EQ(window_->state().CurrentFileName, path);
        EXPECT_EQ(pathEdit()->text(), path);
        ASSERT_EQ(list()->rowCount(), static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(list()->document()->row(static_cast<int>(i)).caption, rows[i].caption);
        EXPECT_EQ(window_->state().Modified, modified);
        EXPECT_FALSE(window_->state().Loading);
        EXPECT_TRUE(window_->state().AskForFile);
        EXPECT_FALSE(window_->state().Filling);
        expectEditing(true);
    }

    // Changes the document the way a user does: a new row through Add.
    void modify()
    {
        click("AddBtn");
        ASSERT_TRUE(window_->state().Modified);
    }

    // The application's error box, as the last box shown.
    void expectErrorBox(const QString& text)
    {
        const std::vector<ScriptedDialogs::Call> boxes = dialogs_.messages();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, text);
        EXPECT_EQ(boxes.back().icon, Dialogs::Icon::Stop);
        EXPECT_EQ(boxes.back().caption, QStringLiteral("Редактор статистики Kronlog"));
    }

    // Starts with marchRows() in `folder`/net.data, at `path`: the close question names
    // "net.data" whatever the folder, and removing the folder makes a save fail.
    void startInFolder(const QString& folder, QString& path)
    {
        ASSERT_TRUE(QDir().mkpath(dir_.filePath(folder)));
        path = writeRows(folder + QStringLiteral("/net.data"), marchRows());
        start(path);
    }

    void expectQuestion(const ScriptedDialogs::Call& call, const QString& text,
                        const QList<Button>& buttons)
    {
        EXPECT_EQ(call.caption, QString::fromUtf8("Вопрос..."));
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.icon, Dialogs::Icon::Question);
        EXPECT_EQ(call.buttons, buttons);
    }
};

const QString UnsavedBeforeOpen =
    QString::fromUtf8("Изменения в текущем файле не сохранены.\r\nПродолжить без сохранения?");
const QString SaveBeforeClose = QString::fromUtf8("Сохранить изменения файла?");
const QString SaveBeforeExit = QString::fromUtf8("Сохранить изменения в файле net.data?");
const QList<Button> YesNoCancel = {Button::Yes, Button::No, Button::Cancel};

TEST_F(DocumentCommands, StartWithExistingFileOpensItWithoutDialog)
{
    const std::vector<StatRow> rows = marchRows();
    const QString path = writeRows(QStringLiteral("net.data"), rows);
    start(path);

    EXPECT_TRUE(dialogs_.calls().empty());
    expectDocument(path, rows, false);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(shown(), (std::vector<QString>{QStringLiteral("07.03.2004  21:05:09"),
                                             QStringLiteral("002:30:00"),
                                             QStringLiteral("07.03.2004  23:35:09"),
                                             QStringLiteral("0037.50"), QStringLiteral("001534")}));
    EXPECT_EQ(field("ConnectMask")->editMask(), QString::fromStdString(FreezeConnectMask(
                                                    field("ConnectMask")->text().toStdString())));
    EXPECT_EQ(field("DisconnectMask")->editMask(), QString::fromLatin1(ConnectMaskBase));

    // The next Open asks for the file, with the dialog's settings and the name preset.
    dialogs_.expectOpenFile(std::nullopt);
    trigger("mtOpen");
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    const Dialogs::OpenFileOptions& options = dialogs_.calls().back().openFileOptions;
    EXPECT_EQ(options.title, QString::fromUtf8("Открытие файла статистики.."));
    EXPECT_EQ(options.filter, QString::fromUtf8("Файлы статистики (*.data)"));
    EXPECT_EQ(options.defaultSuffix, QStringLiteral("data"));
    EXPECT_EQ(options.initialPath, path);
    expectDocument(path, rows, false);
}

// The tests trigger commands by name: a command that is not there, or did not run since it
// was disabled, fails the test instead of letting it pass with nothing done.
TEST_F(DocumentCommands, TriggerFailsOnAMissingOrADisabledCommand)
{
    start();
    ASSERT_FALSE(action("mtSave")->isEnabled()) << "no document";
    EXPECT_NONFATAL_FAILURE(trigger("mtSave"), "mtSave is disabled");
    EXPECT_NONFATAL_FAILURE(trigger("mtNoSuchCommand"), "mtNoSuchCommand");
}

TEST_F(DocumentCommands, StartWithoutAnExistingFileShowsNoDocumentAndNoMessage)
{
    const QString folder = dir_.filePath(QStringLiteral("folder.data"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& argument :
         {QString(), dir_.filePath(QStringLiteral("missing.data")), folder}) {
        SCOPED_TRACE(argument.toStdString());
        start(argument);
        EXPECT_TRUE(dialogs_.calls().empty());
        expectNoDocument();
        EXPECT_TRUE(window_->state().AskForFile);
    }
}

TEST_F(DocumentCommands, StartWithFileWithoutSignatureReportsItAndShowsNoDocument)
{
    const QString path = writeBytes(QStringLiteral("net.data"), std::string("lvf\0\0", 5));
    dialogs_.expectMessage(Button::Ok);
    start(path);
    expectErrorBox(QString::fromUtf8(
        "Файл \"net.data\" не содержит статистику Kronlog.\r\nПодробнее написано в справке."));
    expectNoDocument();
    EXPECT_FALSE(window_->state().Loading);

    dialogs_.expectOpenFile(std::nullopt);
    trigger("mtOpen");
    EXPECT_EQ(dialogs_.calls().back().kind, ScriptedDialogs::Kind::OpenFile);
}

TEST_F(DocumentCommands, OpenWhileChangedAsksBeforeTheDialog)
{
    const std::vector<StatRow> rows = marchRows();
    startWith(rows);
    const QString path = window_->state().CurrentFileName;
    modify();
    std::vector<StatRow> changed = list()->document()->rows();

    // No: nothing happens, not even the dialog.
    dialogs_.expectMessage(Button::No);
    trigger("mtOpen");
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    expectQuestion(dialogs_.calls()[0], UnsavedBeforeOpen, {Button::Yes, Button::No});
    expectDocument(path, changed, true);

    // Yes, then cancel the dialog: still open and still changed.
    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectOpenFile(std::nullopt);
    trigger("mtOpen");
    expectDocument(path, changed, true);

    // Yes and a file: the new document, unchanged.
    const std::vector<StatRow> other = {
        connectionRow("01.04.2004  12:00:00", "00:10:00", "01.04.2004  12:10:00", "0.00", "0")};
    const QString otherPath = writeRows(QStringLiteral("april.data"), other);
    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectOpenFile(otherPath);
    trigger("mtOpen");
    expectDocument(otherPath, other, false);
    EXPECT_EQ(field("ConnectMask")->displayText(), QStringLiteral("01.04.2004  12:00:00"));
}

TEST_F(DocumentCommands, FailedOpenLeavesThePreviousDocumentAsItWas)
{
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    modify();
    const std::vector<StatRow> changed = list()->document()->rows();
    const QString frozen = field("ConnectMask")->editMask();

    struct Case
    {
        QString file;
        QString message;
    };
    const Case cases[] = {
        {writeBytes(QStringLiteral("short.data"), "LV"),
         QString::fromUtf8("Файл \"short.data\" не содержит статистику Kronlog.\r\n"
                           "Подробнее написано в справке.")},
        {dir_.filePath(QStringLiteral("gone.data")),
         QString::fromUtf8("Файл \"gone.data\" отсутствует!")},
    };
    QString lastName = path; // the dialog shows the name it was last given or returned
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        dialogs_.expectMessage(Button::Yes);
        dialogs_.expectOpenFile(c.file);
        dialogs_.expectMessage(Button::Ok);
        trigger("mtOpen");
        ASSERT_GE(dialogs_.calls().size(), 3u);
        EXPECT_EQ(dialogs_.calls().end()[-2].openFileOptions.initialPath, lastName);
        lastName = c.file;
        expectErrorBox(c.message);
        expectDocument(path, changed, true);
        EXPECT_EQ(field("ConnectMask")->editMask(), frozen);

        // The old rows still fill the fields when selected.
        list()->setCurrentRow(1);
        EXPECT_EQ(field("ConnectMask")->displayText(), QStringLiteral("08.03.2004  10:00:00"));
    }
}

TEST_F(DocumentCommands, OpenOfAFileWithoutRows)
{
    startWith(marchRows());
    const QString empty = writeBytes(QStringLiteral("empty.data"), "LVF");
    dialogs_.expectOpenFile(empty);
    trigger("mtOpen");

    expectDocument(empty, {}, false);
    EXPECT_EQ(list()->currentRow(), -1);
    // Nothing to take month and year from: the defaults, month and year free.
    EXPECT_EQ(field("ConnectMask")->editMask(), QString::fromLatin1(ConnectMaskBase));
    EXPECT_EQ(shown(), (std::vector<QString>{QStringLiteral("00.00.2000  00:00:00"),
                                             QStringLiteral("000:00:00"),
                                             QStringLiteral("00.00.2000  00:00:00"),
                                             QStringLiteral("0000.00"), QStringLiteral("000000")}));
}

TEST_F(DocumentCommands, SaveWritesTheRowsWithoutAQuestion)
{
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    modify();

    trigger("mtSave");
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_EQ(readBytes(path), WriteListFile(list()->document()->rows()).bytes);

    // A second Save rewrites the same file.
    modify();
    trigger("mtSave");
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_EQ(readBytes(path), WriteListFile(list()->document()->rows()).bytes);
    EXPECT_EQ(list()->rowCount(), 5);
}

TEST_F(DocumentCommands, FailedSaveKeepsTheDocumentChanged)
{
    QString path;
    ASSERT_NO_FATAL_FAILURE(startInFolder(QStringLiteral("sub"), path));
    modify();
    // The folder is gone: the file cannot be created.
    ASSERT_TRUE(QDir(dir_.filePath(QStringLiteral("sub"))).removeRecursively());

    dialogs_.expectMessage(Button::Ok);
    trigger("mtSave");
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(path))
        << dialogs_.messages()[0].text.toStdString();
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(window_->state().CurrentFileName, path);

    // Close with Yes fails the same way and leaves the window as it was.
    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectMessage(Button::Ok);
    trigger("mtClose");
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(list()->rowCount(), 4);
    expectEditing(true);
}

TEST_F(DocumentCommands, CloseAsksOnlyWhenChanged)
{
    const std::vector<StatRow> rows = marchRows();
    const std::string original = WriteListFile(rows).bytes;

    struct Case
    {
        const char* name;
        bool modify;
        std::optional<Button> answer;
        bool emptied;
        bool written;
    };
    const Case cases[] = {
        {"unchanged", false, std::nullopt, true, false},
        {"cancel", true, Button::Cancel, false, false},
        {"no", true, Button::No, true, false},
        {"yes", true, Button::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeRows(QString::fromLatin1(c.name) + QStringLiteral(".data"), rows);
        start(path);
        const QString frozen = field("ConnectMask")->editMask();
        if (c.modify)
            modify();
        const std::vector<StatRow> before = list()->document()->rows();
        if (c.answer)
            dialogs_.expectMessage(*c.answer);
        const std::size_t callsBefore = dialogs_.calls().size();
        trigger("mtClose");

        if (c.answer) {
            ASSERT_EQ(dialogs_.calls().size(), callsBefore + 1);
            expectQuestion(dialogs_.calls().back(), SaveBeforeClose, YesNoCancel);
        } else {
            EXPECT_EQ(dialogs_.calls().size(), callsBefore);
        }
        if (c.emptied) {
            expectNoDocument();
            EXPECT_EQ(shown()[1], QStringLiteral("000:00:00"));
            EXPECT_EQ(shown()[4], QStringLiteral("000000"));
            // The freeze stays until the next Open; the defaults show through it.
            EXPECT_EQ(field("ConnectMask")->editMask(), frozen);
            EXPECT_EQ(shown()[0], QStringLiteral("00.03.2004  00:00:00"));
        } else {
            expectDocument(path, before, true);
        }
        EXPECT_EQ(readBytes(path), c.written ? WriteListFile(before).bytes : original);
    }
}

TEST_F(DocumentCommands, CloseQuestionOnExit)
{
    const std::string original = WriteListFile(marchRows()).bytes;
    struct Case
    {
        const char* name;
        Button answer;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"cancel", Button::Cancel, false, false},
        {"no", Button::No, true, false},
        {"yes", Button::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString path;
        ASSERT_NO_FATAL_FAILURE(startInFolder(QString::fromLatin1(c.name), path));
        modify();
        const std::vector<StatRow> changed = list()->document()->rows();
        dialogs_.expectMessage(c.answer);
        const std::size_t callsBefore = dialogs_.calls().size();
        trigger("mtExit");

        ASSERT_EQ(dialogs_.calls().size(), callsBefore + 1);
        // The question names the file without its folder.
        expectQuestion(dialogs_.calls().back(), SaveBeforeExit, YesNoCancel);
        EXPECT_EQ(window_->isVisible(), !c.closes);
        EXPECT_EQ(readBytes(path), c.written ? WriteListFile(changed).bytes : original);
    }

    // Unchanged: the window closes at once, through the close box as through Exit.
    start(writeRows(QStringLiteral("plain.data"), marchRows()));
    const std::size_t callsBefore = dialogs_.calls().size();
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(dialogs_.calls().size(), callsBefore);
    EXPECT_FALSE(window_->isVisible());
}

TEST_F(DocumentCommands, CloseQuestionWithAFailingSaveKeepsTheWindow)
{
    QString path;
    ASSERT_NO_FATAL_FAILURE(startInFolder(QStringLiteral("sub"), path));
    modify();
    ASSERT_TRUE(QDir(dir_.filePath(QStringLiteral("sub"))).removeRecursively());

    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectMessage(Button::Ok);
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(dialogs_.messages().back().icon, Dialogs::Icon::Stop);
}

// A session manager as the close question sees it; counts what it was told.
class ScriptedLogonEndQuery : public LogonEndQuery
{
public:
    explicit ScriptedLogonEndQuery(bool interaction) : interaction_(interaction) {}
    bool allowsInteraction() override { return interaction_; }
    void release() override { ++released; }
    void cancel() override { ++cancelled; }

    int released = 0;
    int cancelled = 0;

private:
    bool interaction_;
};

TEST_F(DocumentCommands, TheLogonEndAsksTheCloseQuestion)
{
    const std::string original = WriteListFile(marchRows()).bytes;
    struct Case
    {
        const char* name;
        bool modify;
        bool interaction;
        std::optional<Button> answer;
        bool failingSave;
        bool refused;
        bool written;
    };
    const Case cases[] = {
        {"unchanged", false, true, std::nullopt, false, false, false},
        {"no leave to ask", true, false, std::nullopt, false, false, false},
        {"cancel", true, true, Button::Cancel, false, true, false},
        {"no", true, true, Button::No, false, false, false},
        {"yes", true, true, Button::Yes, false, false, true},
        {"yes, save fails", true, true, Button::Yes, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QString::fromLatin1(c.name);
        QString path;
        ASSERT_NO_FATAL_FAILURE(startInFolder(folder, path));
        // The system's query reaches the window through the application.
        EXPECT_TRUE(QObject::disconnect(qGuiApp, &QGuiApplication::commitDataRequest, window_.get(),
                                        nullptr));
        if (c.modify)
            modify();
        const std::vector<StatRow> changed = list()->document()->rows();
        if (c.failingSave) {
            // braces kept: a gtest assertion is an if-else of its own
            ASSERT_TRUE(QDir(dir_.filePath(folder)).removeRecursively());
        }
        if (c.answer)
            dialogs_.expectMessage(*c.answer);
        if (c.failingSave)
            dialogs_.expectMessage(Button::Ok);
        const std::size_t callsBefore = dialogs_.calls().size();

        ScriptedLogonEndQuery query(c.interaction);
        window_->logonEndQuery(query);

        if (c.answer) {
            ASSERT_GT(dialogs_.calls().size(), callsBefore);
            expectQuestion(dialogs_.calls()[callsBefore], SaveBeforeExit, YesNoCancel);
        } else {
            EXPECT_EQ(dialogs_.calls().size(), callsBefore);
        }
        if (c.failingSave) {
            // braces kept: a gtest assertion is an if-else of its own
            EXPECT_EQ(dialogs_.messages().back().icon, Dialogs::Icon::Stop);
        }
        EXPECT_EQ(query.cancelled, c.refused ? 1 : 0);
        EXPECT_EQ(query.released, c.answer && !c.refused ? 1 : 0);
        EXPECT_TRUE(window_->isVisible()); // the session, not the question, ends the program
        EXPECT_EQ(window_->state().Modified, c.modify && !c.written);
        if (!c.failingSave) {
            // braces kept: a gtest assertion is an if-else of its own
            EXPECT_EQ(readBytes(path), c.written ? WriteListFile(changed).bytes : original);
        }
    }
}

// Keeps a quit sent to the application from ending the test program. Installed before the
// window, it runs after the window's own filter, which sees the quit first.
class QuitStopper : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == qApp && event->type() == QEvent::Quit;
    }
};

TEST_F(DocumentCommands, NoAtTheLogonEndDiscardsNothingUntilTheSessionEnds)
{
    QuitStopper stopper;
    qApp->installEventFilter(&stopper);
    startWith(marchRows());
    modify();
    dialogs_.expectMessage(Button::No);
    ScriptedLogonEndQuery query(true);
    window_->logonEndQuery(query);
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    const QString journal = RecoveryFolder::journalPath(
        RecoveryFolder::path(), RecoveryFolder::canonicalName(window_->state().CurrentFileName));
    EXPECT_TRUE(QFileInfo(journal).isFile()) << "the edits' journal stays until the session ends";

    // The logon end was refused elsewhere and the user goes on: Exit and Close ask again.
    dialogs_.expectMessage(Button::Cancel);
    trigger("mtExit");
    EXPECT_TRUE(window_->isVisible());
    dialogs_.expectMessage(Button::Cancel);
    trigger("mtClose");
    EXPECT_EQ(dialogs_.calls().size(), 3u);
    EXPECT_TRUE(window_->state().Modified);

    // A new change brings the logon question back; No, and this time the session ends:
    // the application is told to quit, and the window closes asking nothing.
    modify();
    dialogs_.expectMessage(Button::No);
    window_->logonEndQuery(query);
    EXPECT_EQ(dialogs_.calls().size(), 4u);
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(dialogs_.calls().size(), 4u);
    EXPECT_FALSE(QFileInfo(journal).exists()) << "the edits given up, their journal too";
    qApp->removeEventFilter(&stopper);
}

TEST_F(DocumentCommands, ShutdownRequestEndsWithoutTheQuestion)
{
    const std::string original = WriteListFile(marchRows()).bytes;
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    modify();

    window_->ShutdownRequest();
    EXPECT_TRUE(waitFor([this] { return !window_->isVisible(); }));
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_EQ(readBytes(path), original);
}

TEST_F(DocumentCommands, ShutdownRequestEndsAnOpenQuestionAsCancelled)
{
    const std::string original = WriteListFile(marchRows()).bytes;
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    modify();

    // The request comes while the close question is on screen.
    dialogs_.expectMessage(Button::Yes, [this] { window_->ShutdownRequest(); });
    window_->close();
    EXPECT_TRUE(waitFor([this] { return !window_->isVisible(); }));
    EXPECT_EQ(dialogs_.cancelOpenCount(), 1);
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_TRUE(dialogs_.calls()[0].cancelled);
    EXPECT_EQ(readBytes(path), original);

    // And while Open's file dialog is shown: nothing is opened. (Another file: the edit of the
    // first is kept in its journal, and would be offered.)
    start(writeRows(QStringLiteral("second.data"), marchRows()));
    dialogs_.expectOpenFile(writeRows(QStringLiteral("other.data"), {}),
                            [this] { window_->ShutdownRequest(); });
    trigger("mtOpen");
    EXPECT_TRUE(waitFor([this] { return !window_->isVisible(); }));
    EXPECT_EQ(list()->rowCount(), 3);
}

TEST_F(DocumentCommands, HelpShowsTopic17FromTheMenuAndTheHelpKey)
{
    start();
    trigger("mtContents");
    auto* help = window_->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentTopic(), 17);
    EXPECT_TRUE(help->topicText().contains(QString::fromUtf8("Год и месяц")) ||
                help->topicText().contains(QString::fromUtf8("месяц и год")));
    help->close();

    // F1 anywhere in the window, here in a field.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(list(), Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(window_->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(DocumentCommands, AboutShowsAFreshModalDialogEachTime)
{
    start();
    struct Seen
    {
        QPointer<QWidget> dialog;
        bool about = false;
        bool modal = false;
        QWidget* owner = nullptr;
    };
    auto runAbout = [this](const std::function<void(QWidget*)>& whileOpen) {
        Seen seen;
        QTimer::singleShot(
            0, window_.get(),
            [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal)
                    return;
                seen = {modal, qobject_cast<TAboutForm*>(modal) != nullptr, modal->isModal(),
                        modal->parentWidget()};
                whileOpen(modal);
            });
        // Never left hanging: whatever is still modal later is closed, and that fails.
        auto* rescue = new QTimer(window_.get());
        rescue->setSingleShot(true);
        QObject::connect(
            rescue, &QTimer::timeout,
            [] {
                ADD_FAILURE() << "the About dialog did not end";
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
        rescue->start(5000);
        trigger("mtAbout");
        delete rescue;
        return seen;
    };

    const Seen first = runAbout([](QWidget* dialog) { dialog->close(); });
    ASSERT_NE(first.owner, nullptr);
    EXPECT_EQ(first.owner, window_.get());
    EXPECT_TRUE(first.about);
    EXPECT_TRUE(first.modal);
    // Closed, it is gone; the next command makes a new one.
    EXPECT_TRUE(waitFor([&] { return first.dialog.isNull(); }));

    const Seen second = runAbout([](QWidget* dialog) { dialog->close(); });
    EXPECT_TRUE(second.about);
    EXPECT_TRUE(waitFor([&] { return second.dialog.isNull(); }));

    // The shutdown request ends the dialog and the program.
    runAbout([this](QWidget*) { window_->ShutdownRequest(); });
    EXPECT_TRUE(waitFor([this] { return !window_->isVisible(); }));
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(DocumentCommands, CalculatorStartsTheFirstOneOnThePathOrSaysWhyNot)
{
    const QByteArray savedPath = qgetenv("PATH");
    const QString bin = dir_.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    qputenv("PATH", QFile::encodeName(bin));

    // None on the path: the error box says so.
    start();
    dialogs_.expectMessage(Button::Ok);
    click("CalcBtn");
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_FALSE(dialogs_.messages()[0].text.isEmpty());

    // A stand-in calculator leaves a mark when it runs; with or without a document.
    const QString marker = dir_.filePath(QStringLiteral("calculator-ran"));
    QFile script(bin + QStringLiteral("/xcalc"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho ran >> '" + QFile::encodeName(marker) + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    click("CalcBtn");
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); }, 5000));
    startWith(marchRows());
    click("CalcBtn");
    EXPECT_TRUE(waitFor([&] { return readBytes(marker) == "ran\nran\n"; }, 5000));
    EXPECT_EQ(dialogs_.messages().size(), 1u);

    qputenv("PATH", savedPath);
}

} // namespace
