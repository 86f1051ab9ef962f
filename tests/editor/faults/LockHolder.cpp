#include "tests/editor/faults/LockHolder.h"

#include <QFile>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const QString& path, Mode mode)
{
    const QByteArray name = QFile::encodeName(path);
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls in the child of a threaded process.
        const int fd = ::open(name.constData(), O_RDONLY);
        const char answer = fd >= 0 && ::flock(fd, operation) == 0 ? '1' : '0';
        if (::write(fds[1], &answer, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(fds[1]);
    if (pid_ > 0) {
        pollfd p{fds[0], POLLIN, 0};
        char answer = '0';
        if (::poll(&p, 1, 10000) == 1 && ::read(fds[0], &answer, 1) == 1)
            holding_ = answer == '1';
    }
    ::close(fds[0]);
}

LockHolder::~LockHolder()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}
