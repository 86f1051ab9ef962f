#include "cli/Commands.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // A name in another encoding would come back as other bytes: we would read or write
        // another file than the one named.
        if (i > 0 && argument.toLocal8Bit() != QByteArray(argv[i])) {
            std::fprintf(stderr,
                         "ledgerix-cli: '%s': not a text of this system's encoding; a file of "
                         "that name is neither read nor written\n",
                         argument.toUtf8().constData());
            return ExitFailed;
        }
        arguments << argument;
    }
    return RunCli(arguments);
}
