// Listens on the shutdown channel in a process of its own with few descriptors:
// shutdown_listener <runtime folder> <descriptor limit>. Prints "listening" when
// ready and ends with 0 once a request has been handled (3 when none came).
#include "platform/ShutdownServer.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::strtoul(argv[2], nullptr, 10);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 2;

    QCoreApplication app(argc, argv);
    ShutdownServer server([] { QCoreApplication::exit(0); });
    if (!server.listen(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s\n", server.errorString().toLocal8Bit().constData());
        return 1;
    }
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(3); });
    std::puts("listening");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
