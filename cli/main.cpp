#include "cli/CliText.h"
#include "cli/Commands.h"
#include "language/Catalogue.h"
#include "language/MessageLanguage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    // One language for the whole run: English, or Russian for a reader of Russian. No
    // application object: the catalogue answers by itself.
    const Catalogue catalogue(MessageLanguage::forCommandLine());
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // A name in another encoding would come back as other bytes: we would read or write
        // another file than the one named.
        if (i > 0 && argument.toLocal8Bit() != QByteArray(argv[i])) {
            const QString refusal =
                CliText::tr("%1: не текст в кодировке системы; файл с таким именем не читается "
                            "и не записывается")
                    .arg(argument);
            std::fprintf(stderr, "ledgerix-cli: %s\n", refusal.toUtf8().constData());
            return ExitFailed;
        }
        arguments << argument;
    }
    return runCli(arguments);
}
