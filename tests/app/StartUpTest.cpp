#include "app/StartUp.h"

#include "app/ShutdownCommand.h"
#include "controls/ApplicationTitle.h"
#include "platform/NamedMarker.h"
#include "platform/PrivateFolder.h"
#include "platform/RuntimeFolder.h"
#include "platform/SettingsFile.h"
#include "platform/ShutdownChannel.h"
#include "platform/ShutdownClient.h"
#include "tests/app/StartUpFolders.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using Button = Dialogs::Button;
using Outcome = StartUp::Outcome;

namespace {

const char* const LoggerText = "Для запуска Редактора выгрузите Kronlog, нажав на выход.";
const char* const RunningText = "Редактор уже запущен!";

class StartUpTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folders.valid()); }

    void expectRefusal(const char* text)
    {
        const std::vector<ScriptedDialogs::Call> boxes = dialogs.messages();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, QString::fromUtf8("Ошибка..."));
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(text));
        EXPECT_EQ(boxes[0].icon, Dialogs::Icon::Warning);
        EXPECT_EQ(boxes[0].buttons, QList<Button>{Button::Ok});
    }
    bool markerFree(const QString& name) const
    {
        const NamedMarker::Status probed = NamedMarker::probe(folders.runtime(), name);
        return probed == NamedMarker::Status::Taken || probed == NamedMarker::Status::Absent;
    }

    StartUpFolders folders;
    ScriptedDialogs dialogs;
    DialogsInstaller installer{dialogs};
};

} // namespace

TEST_F(StartUpTest, TheLoggerRefusesFirstAndNothingIsCreated)
{
    NamedMarker logger, editor;
    ASSERT_EQ(logger.acquire(folders.runtime(), QStringLiteral("Kronlog")),
              NamedMarker::Status::Taken);
    ASSERT_EQ(editor.acquire(folders.runtime(), QStringLiteral("Ledgerix")),
              NamedMarker::Status::Taken);
    dialogs.expectMessage(Button::Ok);

    StartUp startUp(folders.runtime(), folders.settings());
    EXPECT_EQ(startUp.prepare(), Outcome::Refused);
    expectRefusal(LoggerText);
    EXPECT_FALSE(startUp.holdsMarker());
    EXPECT_FALSE(QFileInfo::exists(folders.lockPath()));
    logger.release();
    EXPECT_TRUE(markerFree(QStringLiteral("Kronlog"))) << "the probe must not keep it";
}

TEST_F(StartUpTest, ASecondEditorIsRefusedBeforeTheLockFile)
{
    NamedMarker first;
    ASSERT_EQ(first.acquire(folders.runtime(), QStringLiteral("Ledgerix")),
              NamedMarker::Status::Taken);
    dialogs.expectMessage(Button::Ok);

    StartUp startUp(folders.runtime(), folders.settings());
    EXPECT_EQ(startUp.prepare(), Outcome::Refused);
    expectRefusal(RunningText);
    EXPECT_FALSE(startUp.holdsMarker());
    EXPECT_FALSE(QFileInfo::exists(folders.lockPath()));
}

TEST_F(StartUpTest, AMissingLockIsCreatedEmptyPrivateAndHeldWithoutAPrompt)
{
    StartUp startUp(folders.runtime(), folders.settings());
    EXPECT_EQ(startUp.prepare(), Outcome::Granted);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(startUp.holdsMarker());
    EXPECT_FALSE(markerFree(QStringLiteral("Ledgerix")));
    EXPECT_TRUE(markerFree(QStringLiteral("Kronlog")));
    EXPECT_FALSE(
        QFileInfo::exists(NamedMarker::lockPath(folders.runtime(), QStringLiteral("Kronlog"))))
        << "the probe made the logger's marker";

    const QFileInfo lock(folders.lockPath());
    EXPECT_TRUE(lock.isFile());
    EXPECT_EQ(lock.size(), 0);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(folders.lockPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(StartUpFolders::refusesReaders(folders.lockPath()));
    // The settings folder and the one above it did not exist: both are made private.
    for (const QString& folder : {folders.settings(), QFileInfo(folders.settings()).path()}) {
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder.toStdString();
    }
    // So is the settings file beside Lock.
    ASSERT_EQ(::lstat(QFile::encodeName(SettingsFile::path(folders.settings())).constData(), &info),
              0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StartUpTest, WrongEntriesAskAgainUntilTheRightOne)
{
    ASSERT_TRUE(folders.writeLock("pw\r\n"));
    for (const char* wrong : {"", "PW", "pw "}) {
        dialogs.expectPassword(QString::fromUtf8(wrong));
        dialogs.expectMessage(Button::Ok);
    }
    dialogs.expectPassword(QStringLiteral("pw"));

    StartUp startUp(folders.runtime(), folders.settings());
    EXPECT_EQ(startUp.prepare(), Outcome::Granted);
    EXPECT_EQ(dialogs.messages().size(), 3u);
    EXPECT_FALSE(startUp.state().PasswordCancelled);
    EXPECT_TRUE(StartUpFolders::refusesReaders(folders.lockPath()));
    QFile lock(folders.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), QByteArray("pw\r\n")) << "an existing Lock is never rewritten";
}

TEST_F(StartUpTest, CancelAfterAWrongEntryEndsWithoutAWindow)
{
    ASSERT_TRUE(folders.writeLock("pw"));
    dialogs.expectPassword(QStringLiteral("nope"));
    dialogs.expectMessage(Button::Ok);
    dialogs.expectPassword(std::nullopt);

    bool created = false;
    StartUp startUp(folders.runtime(), folders.settings());
    EXPECT_EQ(startUp.run([&] {
        created = true;
        return StartUp::MainWindow{};
    }),
              0);
    EXPECT_FALSE(created);
    EXPECT_TRUE(startUp.state().PasswordCancelled);
    EXPECT_TRUE(markerFree(QStringLiteral("Ledgerix")));
    EXPECT_EQ(applicationTitle(), StartUp::applicationTitle());
}

TEST_F(StartUpTest, ALockThatCannotBeCreatedOrHeldFails)
{
    {
        ASSERT_TRUE(PrivateFolder::make(folders.settings()).ok());
        ASSERT_TRUE(QDir(folders.settings()).mkdir(QStringLiteral("Lock")));
        StartUp startUp(folders.runtime(), folders.settings());
        EXPECT_EQ(startUp.prepare(), Outcome::Failed);
        ASSERT_TRUE(startUp.failure());
        EXPECT_EQ(startUp.failure()->kind, QStringLiteral("EFCreateError"));
        EXPECT_EQ(
            startUp.failure()->message,
            QStringLiteral("Cannot create file \"%1\". Is a directory").arg(folders.lockPath()));
        ASSERT_TRUE(QDir(folders.settings()).rmdir(QStringLiteral("Lock")));
    }
    {
        // A dangling link in Lock's place: nothing may be made where it points.
        const QString target = folders.runtime() + QStringLiteral("/planted");
        ASSERT_TRUE(QFile::link(target, folders.lockPath()));
        StartUp startUp(folders.runtime(), folders.settings());
        EXPECT_EQ(startUp.prepare(), Outcome::Failed);
        ASSERT_TRUE(startUp.failure());
        EXPECT_EQ(startUp.failure()->kind, QStringLiteral("EFCreateError"));
        EXPECT_TRUE(startUp.failure()->message.startsWith(
            QStringLiteral("Cannot create file \"%1\". ").arg(folders.lockPath())));
        EXPECT_FALSE(QFileInfo::exists(target));
        ASSERT_TRUE(QFile::remove(folders.lockPath()));
    }
    {
        // A link to a file of the user's: neither locked nor read as the password.
        const QString target = folders.runtime() + QStringLiteral("/secret");
        QFile planted(target);
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.close();
        ASSERT_TRUE(QFile::link(target, folders.lockPath()));
        StartUp startUp(folders.runtime(), folders.settings());
        EXPECT_EQ(startUp.prepare(), Outcome::Failed);
        ASSERT_TRUE(startUp.failure());
        EXPECT_EQ(startUp.failure()->kind, QStringLiteral("EFOpenError"));
        EXPECT_TRUE(startUp.failure()->message.startsWith(
            QStringLiteral("Cannot open file \"%1\". ").arg(folders.lockPath())));
        EXPECT_FALSE(startUp.state().LockStream.isHeld());
        EXPECT_FALSE(StartUpFolders::refusesReaders(target));
        ASSERT_TRUE(QFile::remove(folders.lockPath()));
    }
    {
        ASSERT_TRUE(folders.writeLock(QByteArray()));
        HeldFile other;
        ASSERT_TRUE(other
                        .open(folders.lockPath(), HeldFile::Access::ReadExisting,
                              HeldFile::Sharing::OthersMayRead)
                        .ok());
        StartUp startUp(folders.runtime(), folders.settings());
        EXPECT_EQ(startUp.prepare(), Outcome::Failed);
        ASSERT_TRUE(startUp.failure());
        EXPECT_EQ(startUp.failure()->kind, QStringLiteral("EFOpenError"));
        EXPECT_EQ(startUp.failure()->message,
                  QStringLiteral("Cannot open file \"%1\". %2")
                      .arg(folders.lockPath(), HeldFile::refusedText()));
    }
    EXPECT_TRUE(dialogs.calls().empty()) << "the failure is shown by the last-chance handler";
}

TEST_F(StartUpTest, AnUnusableRuntimeFolderEndsTheStartNamingItAndItsOwner)
{
    const QString base = QFileInfo(folders.runtime()).path();
    const QString ownName = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    const QString target = base + QStringLiteral("/elsewhere");
    ASSERT_TRUE(PrivateFolder::make(target).ok());
    const QString link = base + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(target, link));
    // Deep enough that the socket's path no longer fits a socket address.
    QString deep = base;
    while (deep.size() < 110)
        deep += QStringLiteral("/deeper-folder");
    ASSERT_TRUE(PrivateFolder::make(deep).ok());
    const QString shared = base + QStringLiteral("/shared");
    ASSERT_TRUE(PrivateFolder::make(shared).ok());
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0770), 0);
    struct Case
    {
        QString folder;
        QString says;
        QString owner; // empty: there is none to name
    };
    std::vector<Case> cases = {
        {link, QString::fromUtf8("символическая ссылка"), ownName},
        {deep + QStringLiteral("/kronlog"), QString::fromUtf8("слишком длинный"), ownName},
        {shared, QString::fromUtf8("открыта для записи другим пользователям (права 0770)"),
         ownName},
    };
    if (geteuid() == 0) {
        const QString foreign = base + QStringLiteral("/foreign");
        EXPECT_TRUE(PrivateFolder::make(foreign).ok());
        EXPECT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        cases.push_back({foreign, QString::fromUtf8("другому пользователю"),
                         QString::fromLocal8Bit(getpwuid(65534)->pw_name)});
    }
    for (const Case& c : cases) {
        StartUp startUp(c.folder, folders.settings());
        EXPECT_EQ(startUp.prepare(), Outcome::Failed) << c.folder.toStdString();
        ASSERT_TRUE(startUp.failure());
        const QString message = startUp.failure()->message;
        EXPECT_EQ(startUp.failure()->kind, QStringLiteral("EFolderError"));
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_TRUE(message.contains(u'"' + QFileInfo(c.folder).path())) << message.toStdString();
        EXPECT_TRUE(message.contains(c.owner)) << message.toStdString();
        EXPECT_FALSE(startUp.holdsMarker());
        EXPECT_FALSE(QFileInfo::exists(folders.lockPath()));
    }
    EXPECT_TRUE(dialogs.calls().empty()) << "the failure is shown by the last-chance handler";
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Kronlog.lock")))
        << "a marker was taken through the link";
}

TEST_F(StartUpTest, ASettingsFolderOthersCouldChangeEndsTheStartNamingTheReason)
{
    const QString ownName = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    const QString config = QFileInfo(folders.settings()).path();
    ASSERT_TRUE(PrivateFolder::make(config).ok());
    const QString elsewhere = QFileInfo(config).path() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(PrivateFolder::make(elsewhere).ok());
    const QString shared = QFileInfo(config).path() + QStringLiteral("/shared");
    ASSERT_TRUE(PrivateFolder::make(shared + QStringLiteral("/kronlog")).ok());
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);

    struct Case
    {
        QString folder;
        QString culprit;
        QString says;
        QString owner;
    };
    std::vector<Case> cases = {
        {folders.settings(), folders.settings(), QString::fromUtf8("символическая ссылка"),
         ownName},
        {shared + QStringLiteral("/kronlog"), shared, QString::fromUtf8("права 0777"), ownName},
    };
    ASSERT_TRUE(QFile::link(elsewhere, folders.settings()));
    if (geteuid() == 0) {
        const QString foreign = QFileInfo(config).path() + QStringLiteral("/foreign");
        ASSERT_TRUE(PrivateFolder::make(foreign).ok());
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        cases.push_back({foreign, foreign, QString::fromUtf8("другому пользователю"),
                         QString::fromLocal8Bit(getpwuid(65534)->pw_name)});
    }
    for (const Case& c : cases) {
        StartUp startUp(folders.runtime(), c.folder);
        EXPECT_EQ(startUp.prepare(), Outcome::Failed) << c.folder.toStdString();
        ASSERT_TRUE(startUp.failure());
        const QString message = startUp.failure()->message;
        EXPECT_EQ(startUp.failure()->kind, QStringLiteral("EFolderError"));
        EXPECT_TRUE(message.contains(u'"' + c.culprit + u'"')) << message.toStdString();
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_TRUE(message.contains(c.owner)) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.folder + QStringLiteral("/Lock")));
    }
    EXPECT_TRUE(QDir(elsewhere).isEmpty()) << "Lock was made through the link";
    EXPECT_TRUE(dialogs.calls().empty()) << "the failure is shown by the last-chance handler";
}

TEST_F(StartUpTest, EveryMissingSettingsFolderIsMadeAndTheFormerSettingsTakenOver)
{
    // As with HOME=/nonexistent/x: nothing of the way is there yet.
    const QString settings =
        QFileInfo(folders.runtime()).path() + QStringLiteral("/nonexistent/x/.config/kronlog");
    {
        StartUp first(folders.runtime(), settings);
        EXPECT_EQ(first.prepare(), Outcome::Granted);
        EXPECT_TRUE(QFileInfo(settings + QStringLiteral("/Lock")).isFile());
    }

    // Settings an earlier version kept, readable by everyone, beside a fresh settings folder.
    const QString former = SettingsFile::formerPath(folders.settings());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(former).path()));
    QFile old(former);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("[statistics]\nmonthStart=15\n"), 27);
    old.close();
    StartUp second(folders.runtime(), folders.settings());
    EXPECT_EQ(second.prepare(), Outcome::Granted);
    QFile taken(SettingsFile::path(folders.settings()));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("[statistics]\nmonthStart=15\n"));
    EXPECT_FALSE(QFileInfo::exists(former));
}

TEST_F(StartUpTest, AProbeOfTheLoggerAtTheSameMomentIsNotTheLogger)
{
    // Another start that is probing right now holds the logger's marker shared.
    HeldFile probing;
    ASSERT_TRUE(probing
                    .open(NamedMarker::lockPath(folders.runtime(), QStringLiteral("Kronlog")),
                          HeldFile::Access::ReadCreatePrivate, HeldFile::Sharing::OthersMayRead)
                    .ok());
    StartUp startUp(folders.runtime(), folders.settings());
    EXPECT_EQ(startUp.prepare(), Outcome::Granted);
    EXPECT_TRUE(dialogs.calls().empty()) << "refused as if the logger ran";
}

TEST_F(StartUpTest, StartsAtOneMomentWithoutTheLoggerAllSayTheEditorRuns)
{
    enum Ending
    {
        Ran = 10,
        SaidEditorRuns,
        SaidLoggerRuns,
        Other
    };
    int ran = 0, saidEditorRuns = 0, saidLoggerRuns = 0, other = 0;
    for (int round = 0; round < 10; ++round) {
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> starts;
        for (int i = 0; i < 12; ++i) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // Every start waits at the gate, so that all of them probe at once.
                ::close(gate[1]);
                char byte;
                (void)!::read(gate[0], &byte, 1);
                ScriptedDialogs boxes;
                DialogsInstaller use{boxes};
                boxes.expectMessage(Button::Ok);
                StartUp startUp(folders.runtime(), folders.settings());
                const Outcome outcome = startUp.prepare();
                const std::vector<ScriptedDialogs::Call> shown = boxes.messages();
                int ending = Other;
                if (outcome == Outcome::Granted) {
                    ending = Ran;
                    ::usleep(300 * 1000); // holds its marker while the others look
                } else if (outcome == Outcome::Refused && shown.size() == 1) {
                    ending = shown[0].text == QString::fromUtf8(RunningText)  ? SaidEditorRuns
                             : shown[0].text == QString::fromUtf8(LoggerText) ? SaidLoggerRuns
                                                                              : Other;
                }
                ::_exit(ending);
            }
            starts.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]); // opens the gate
        for (const pid_t pid : starts) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            const int ending = WIFEXITED(status) ? WEXITSTATUS(status) : Other;
            ran += ending == Ran;
            saidEditorRuns += ending == SaidEditorRuns;
            saidLoggerRuns += ending == SaidLoggerRuns;
            other += ending != Ran && ending != SaidEditorRuns && ending != SaidLoggerRuns;
        }
        QFile::remove(folders.lockPath());
    }
    EXPECT_EQ(ran, 10) << "one editor in each round";
    EXPECT_EQ(saidEditorRuns, 110);
    EXPECT_EQ(saidLoggerRuns, 0) << "a probe at the same moment was taken for the logger";
    EXPECT_EQ(other, 0);
}

TEST_F(StartUpTest, AShutdownRequestEndsTheLoopAndReleasesInOrder)
{
    ShutdownClient::Result answer = ShutdownClient::Result::NoEditor;
    std::thread client;
    struct AtDestroy
    {
        bool seen = false, markerFree = false, socketGone = false, lockHeld = false;
    } atDestroy;

    StartUp startUp(folders.runtime(), folders.settings());
    const int code = startUp.run([&] {
        auto widget = std::make_unique<QWidget>();
        QWidget* window = widget.get();
        QObject::connect(window, &QObject::destroyed, [&] {
            atDestroy = {true, markerFree(QStringLiteral("Ledgerix")),
                         !QFileInfo::exists(ShutdownChannel::socketPath(folders.runtime())),
                         StartUpFolders::refusesReaders(folders.lockPath())};
        });
        // Once the loop runs, a second start asks this editor to quit.
        QTimer::singleShot(0, window, [&] {
            client = std::thread([&] { answer = ShutdownClient::send(folders.runtime()); });
        });
        QTimer::singleShot(10000, qApp, &QCoreApplication::quit); // never hang
        return StartUp::MainWindow{std::move(widget), [window] { window->close(); }};
    });
    if (client.joinable())
        client.join();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(answer, ShutdownClient::Result::Handled);
    ASSERT_TRUE(atDestroy.seen);
    EXPECT_TRUE(atDestroy.markerFree) << "the marker goes before the window";
    EXPECT_TRUE(atDestroy.socketGone) << "nobody listens once the loop has ended";
    EXPECT_TRUE(atDestroy.lockHeld) << "the window's destruction releases the Lock";
    EXPECT_FALSE(StartUpFolders::refusesReaders(folders.lockPath()));
}

TEST_F(StartUpTest, AShutdownRequestDuringTheWindowsStartUpBoxEndsTheStart)
{
    class Window : public QWidget
    {
    public:
        explicit Window(bool& shown) : shown_(shown) {}

    protected:
        void showEvent(QShowEvent*) override { shown_ = true; }

    private:
        bool& shown_;
    };

    bool shown = false;
    std::atomic<bool> answered{false};
    ShutdownClient::Result answer = ShutdownClient::Result::NoEditor;
    // While the box shows, a second start sends E; the box's loop serves it.
    dialogs.expectMessage(Button::Ok, [&] {
        std::thread client([&] {
            answer = ShutdownClient::send(folders.runtime());
            answered = true;
        });
        const QDeadlineTimer deadline(10000);
        while (!answered && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        client.join();
    });

    StartUp startUp(folders.runtime(), folders.settings());
    const int code = startUp.run([&] {
        auto widget = std::make_unique<Window>(shown);
        // Like the box of a file that is not a statistics file, shown by the window's creation.
        Dialogs::instance().message(widget.get(), StartUp::applicationTitle(),
                                    QStringLiteral("not a statistics file"), Dialogs::Icon::Stop,
                                    {Button::Ok}, Button::Ok);
        QTimer::singleShot(10000, qApp, &QCoreApplication::quit); // never hang
        return StartUp::MainWindow{std::move(widget), [] {}};
    });

    EXPECT_EQ(code, 0);
    EXPECT_EQ(answer, ShutdownClient::Result::Handled);
    EXPECT_EQ(dialogs.cancelOpenCount(), 1) << "the box was not ended";
    EXPECT_FALSE(shown) << "the window was shown after the request";
    EXPECT_TRUE(markerFree(QStringLiteral("Ledgerix")));
    EXPECT_FALSE(StartUpFolders::refusesReaders(folders.lockPath()));
}

TEST_F(StartUpTest, AFailureBeforeTheLoopEndsThroughTheLastChanceHandler)
{
    struct Case
    {
        std::function<StartUp::MainWindow()> createWindow;
        QString kind, message;
    };
    const Case cases[] = {
        {[]() -> StartUp::MainWindow { throw std::runtime_error("window failed"); },
         QStringLiteral("std::runtime_error"), QStringLiteral("window failed")},
        {[]() -> StartUp::MainWindow { throw 42; }, QStringLiteral("Exception"),
         QStringLiteral("Unknown exception")},
    };
    for (const Case& c : cases) {
        ScriptedDialogs boxes;
        DialogsInstaller use{boxes};
        boxes.expectMessage(Button::Ok);
        StartUp startUp(folders.runtime(), folders.settings());
        EXPECT_EQ(startUp.run(c.createWindow), 1);
        const std::vector<ScriptedDialogs::Call> shown = boxes.messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, QStringLiteral("Application Error"));
        EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Exception %1 in module ").arg(c.kind)))
            << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral(".\r\n%1.\r\n").arg(c.message)));
    }
}

TEST(ShutdownCommandTest, OnlyALoneEInEitherCase)
{
    for (const char* argument : {"E", "e"})
        EXPECT_TRUE(ShutdownCommand::matches(argument)) << argument;
    for (const char* argument : {"E1", "EE", "ee", "", " E", "E ", "Е" /* Cyrillic */})
        EXPECT_FALSE(ShutdownCommand::matches(argument)) << argument;
    EXPECT_FALSE(ShutdownCommand::matches(nullptr));
}
