#include "app/StartUp.h"

#include "app/ForegroundRequest.h"
#include "app/LastChance.h"
#include "app/PasswordGate.h"
#include "controls/ApplicationTitle.h"
#include "controls/Dialogs.h"
#include "platform/ShutdownServer.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <cerrno>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <typeinfo>
#include <unistd.h>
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

StartUp::StartUp(std::optional<QString> runtimeFolder, QString programFolder)
    : runtimeFolder_(std::move(runtimeFolder)), programFolder_(std::move(programFolder))
{}

StartUp::~StartUp() = default;

QString StartUp::applicationTitle()
{
    return QString::fromUtf8("Редактор статистики Kronlog");
}

void StartUp::refuse(const char* text)
{
    Dialogs::instance().message(nullptr, QString::fromUtf8("Ошибка..."), QString::fromUtf8(text),
                                Dialogs::Icon::Warning, {Dialogs::Button::Ok}, Dialogs::Button::Ok);
}

bool StartUp::loggerRuns()
{
    // Taken and dropped at once: the editor does not hold the logger's marker.
    return runtimeFolder_ && NamedMarker::probe(*runtimeFolder_, QStringLiteral("Kronlog")) ==
                                 NamedMarker::Status::HeldByAnother;
}

bool StartUp::editorRuns()
{
    // Any failure but a refused lock lets the editor run without a marker.
    return runtimeFolder_ && marker_.acquire(*runtimeFolder_, QStringLiteral("Ledgerix")) ==
                                 NamedMarker::Status::HeldByAnother;
}

std::optional<StartFailure> StartUp::holdLockFile()
{
    const QString path = StartUpState::lockPath(programFolder_);
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {
    };
    // A folder named Lock counts as no file: creating it then fails.
    if (::stat(native.constData(), &info) != 0 || S_ISDIR(info.st_mode)) {
        // Never truncated: a Lock the logger writes meanwhile keeps its password.
        // Private, since it may come to hold one. Never made through a link
        // (stat() takes a dangling one for no file): that would create a file
        // wherever the link points.
        const int fd =
            ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd < 0)
            return StartFailure::cannotCreate(path, qt_error_string(errno));
        ::close(fd);
    }
    const HeldFile::Result held =
        state_.LockStream.open(path, HeldFile::Access::ReadExisting, HeldFile::Sharing::None);
    if (!held.ok())
        return StartFailure::cannotOpen(path, held.errorText);
    return std::nullopt;
}

StartUp::Outcome StartUp::gateLoop()
{
    ForegroundRequest foreground;
    PasswordGate gate(state_, programFolder_);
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
    if (loggerRuns()) {
        refuse("Для запуска Редактора выгрузите Kronlog, нажав на выход.");
        return Outcome::Refused;
    }
    if (editorRuns()) {
        refuse("Редактор уже запущен!");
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
        SetApplicationTitle(applicationTitle());
        if (!state_.PasswordCancelled) {
            MainWindow main = createMainWindow();
            window = main.widget.release();
            // The window's destruction releases the Lock file.
            QObject::connect(window, &QObject::destroyed, [this] { state_.LockStream.release(); });
            if (marker_.held() && runtimeFolder_) {
                server = std::make_unique<ShutdownServer>(main.shutdownRequest);
                // Without the channel the editor still runs; it just cannot be told to quit.
                server->listen(*runtimeFolder_);
            }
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

    if (window)
        QApplication::exec();

    // Stopped before the marker goes: once that is released, the socket path
    // may belong to the next editor.
    server.reset();
    marker_.release();
    delete window.data();
    return 0;
}
