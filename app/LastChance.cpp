#include "app/LastChance.h"

#include "app/StartFailure.h"
#include "controls/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// A standard error whose reader has gone must not end the process before the
// box is shown: SIGPIPE is held back for this write, and one it raised dropped.
void writeStandardError(const QByteArray& bytes)
{
    sigset_t pipe, previous, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &previous);

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }

    sigpending(&pending);
    if (!pendingBefore && sigismember(&pending, SIGPIPE) == 1) {
        const timespec now{};
        sigtimedwait(&pipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace

QString LastChance::text(const StartFailure& failure, const QString& module, quintptr offset)
{
    const QString stop = failure.message.endsWith(u'.') ? QString() : QStringLiteral(".");
    return QStringLiteral("Exception %1 in module %2 at %3.\r\n%4%5\r\n")
        .arg(failure.kind, module,
             QStringLiteral("%1")
                 .arg(offset, 2 * int(sizeof(void*)), 16, QLatin1Char('0'))
                 .toUpper(),
             failure.message, stop);
}

quintptr LastChance::moduleOffset(quintptr address)
{
    Dl_info info{};
    if (address == 0 || ::dladdr(reinterpret_cast<void*>(address), &info) == 0 || !info.dli_fbase)
        return address;
    return address - reinterpret_cast<quintptr>(info.dli_fbase);
}

int LastChance::report(const StartFailure& failure)
{
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString message = text(failure, module, moduleOffset(failure.address));
    // Standard error first: it stays even when nobody is there to close the box.
    std::fflush(stderr);
    writeStandardError(message.toUtf8());
    Dialogs::instance().message(nullptr, QStringLiteral("Application Error"), message,
                                Dialogs::Icon::Stop, {Dialogs::Button::Ok}, Dialogs::Button::Ok);
    return 1;
}
