#include "app/StartUp.h"

#include "app/ForegroundRequest.h"
#include "app/LastChance.h"
#include "app/PasswordGate.h"
#include "controls/ApplicationTitle.h"
#include "controls/Dialogs.h"
#include "language/CoreMessages.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsFile.h"
#include "platform/ShutdownServer.h"
#include "rules/Messages.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <sys/stat.h>
#include <typeinfo>
#include <utility>

namespace {

QString typeName(const std::exception& e)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : typeid(e).name());
    std::free(demangled);
    return name;
}

} // namespace

StartUp::StartUp(QString runtimeFolder, QString settingsFolder)
    : runtimeCandidate_(std::move(runtimeFolder)), settingsFolder_(std::move(settingsFolder))
{}

StartUp::~StartUp() = default;

QString StartUp::applicationTitle()
{
    return tr("Редактор статистики Kronlog");
}

void StartUp::refuse(const char* text)
{
    Dialogs::instance().message(nullptr, CoreMessages::ruleText(ErrorCaption), tr(text),
                                Dialogs::Icon::Warning, {Dialogs::Button::Ok}, Dialogs::Button::Ok);
}

std::optional<StartFailure> StartUp::prepareRuntimeFolder()
{
    // A folder someone else made or swapped would let both checks below pass
    // in silence, two editors run on one file and E reach neither.
    runtime_ = RuntimeFolder::prepare(runtimeCandidate_);
    if (runtime_.ok())
        return std::nullopt;
    return StartFailure::unexpected(QStringLiteral("EFolderError"), runtime_.problemText());
}

bool StartUp::loggerRuns()
{
    // Taken and dropped at once: the editor does not hold the logger's marker.
    return NamedMarker::probe(runtime_.folder(), QStringLiteral("Kronlog")) ==
           NamedMarker::Status::HeldByAnother;
}

bool StartUp::editorRuns()
{
    // Any failure but a refused lock lets the editor run without a marker.
    return marker_.acquire(runtime_.folder(), QStringLiteral("Ledgerix")) ==
           NamedMarker::Status::HeldByAnother;
}

std::optional<StartFailure> StartUp::holdLockFile()
{
    // A folder another user could change would let them replace Lock; every missing one up
    // to it is made. From here on the folder goes by its real path.
    const PrivateFolder::Outcome folder = PrivateFolder::make(settingsFolder_);
    if (folder.problem == PrivateFolder::Problem::CannotMake ||
        folder.problem == PrivateFolder::Problem::CannotOpen)
        return StartFailure::cannotCreate(StartUpState::lockPath(settingsFolder_),
                                          qt_error_string(folder.systemError));
    if (!folder.ok())
        return StartFailure::unexpected(QStringLiteral("EFolderError"), folder.reason());
    settingsFolder_ = folder.folder;
    SettingsFile::prepare(settingsFolder_);
    const QString path = StartUpState::lockPath(settingsFolder_);
    struct stat info
    {
    };
    // A folder named Lock counts as no file: creating it then fails.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISDIR(info.st_mode)) {
        // Never truncated: a Lock the logger writes meanwhile keeps its password.
        // Private, since it may come to hold one. Never made through a link
        // (stat() takes a dangling one for no file): that would create a file
        // wherever the link points. Made and held in one open.
        const HeldFile::Result made = state_.LockStream.open(
            path, HeldFile::Access::ReadCreatePrivate, HeldFile::Sharing::None);
        if (made.failure == HeldFile::Failure::Refused ||
            made.failure == HeldFile::Failure::LockFailed)
            return StartFailure::cannotOpen(path, made.errorText);
        if (!made.ok())
            return StartFailure::cannotCreate(path, made.errorText);
        return std::nullopt;
    }
    // Never through a link: its target would be locked and read as the password.
    const HeldFile::Result held =
        state_.LockStream.open(path, HeldFile::Access::ReadExistingNoLink, HeldFile::Sharing::None);
    if (!held.ok())
        return StartFailure::cannotOpen(path, held.errorText);
    return std::nullopt;
}

StartUp::Outcome StartUp::gateLoop()
{
    ForegroundRequest foreground;
    PasswordGate gate(state_, settingsFolder_);
    for (;;) {
        foreground.arm();
        PasswordGate::Result result = gate.run();
        if (result.failure) {
            failure_ = std::move(result.failure);
            return Outcome::Failed;
        }
        if (result.granted)
            return Outcome::Granted;
        // No main window exists yet, so there is no loop to post a quit to.
        if (state_.PasswordCancelled)
            return Outcome::Cancelled;
        // A wrong entry: ask again, as often as it takes.
    }
}

StartUp::Outcome StartUp::prepare()
{
    if (std::optional<StartFailure> failure = prepareRuntimeFolder()) {
        failure_ = std::move(failure);
        return Outcome::Failed;
    }
    if (loggerRuns()) {
        refuse(QT_TR_NOOP("Для запуска Редактора выгрузите Kronlog, нажав на выход."));
        return Outcome::Refused;
    }
    if (editorRuns()) {
        refuse(QT_TR_NOOP("Редактор уже запущен!"));
        return Outcome::Refused;
    }
    if (std::optional<StartFailure> failure = holdLockFile()) {
        failure_ = std::move(failure);
        return Outcome::Failed;
    }
    return gateLoop();
}

int StartUp::run(const MainWindowFactory& createMainWindow)
{
    QPointer<QWidget> window;
    std::function<void()> endWindow; // the window's shutdown request, once it is there
    bool endRequested = false;
    std::unique_ptr<ShutdownServer> server;
    try {
        switch (prepare()) {
        case Outcome::Refused:
            return 0;
        case Outcome::Failed:
            return LastChance::report(*failure_);
        case Outcome::Cancelled:
        case Outcome::Granted:
            break;
        }
        setApplicationTitle(applicationTitle());
        if (!state_.PasswordCancelled) {
            // Listening before the window opens the file named at start, so that E
            // also ends an editor whose start-up box (a foreign file) is showing.
            if (marker_.held()) {
                server = std::make_unique<ShutdownServer>([&endWindow, &endRequested] {
                    if (endWindow) {
                        endWindow();
                        return;
                    }
                    endRequested = true;
                    Dialogs::instance().cancelOpen();
                });
                // Without the channel the editor still runs; it just cannot be told to quit.
                server->listen(runtime_.folder());
            }
            MainWindow main = createMainWindow();
            window = main.widget.release();
            // The window's destruction releases the Lock file.
            QObject::connect(window, &QObject::destroyed, [this] { state_.LockStream.release(); });
            endWindow = std::move(main.shutdownRequest);
            if (!endRequested)
                window->show();
        }
    } catch (const std::exception& e) {
        return LastChance::report(
            StartFailure::unexpected(typeName(e), QString::fromUtf8(e.what())));
    } catch (...) {
        // Anything else would end the process through std::terminate, with no box.
        return LastChance::report(StartFailure::unexpected(QStringLiteral("Exception"),
                                                           QStringLiteral("Unknown exception")));
    }

    if (window && !endRequested)
        QApplication::exec();

    // Stopped before the marker goes: once that is released, the socket path
    // may belong to the next editor.
    server.reset();
    marker_.release();
    delete window.data();
    return 0;
}
