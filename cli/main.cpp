#include "cli/CliText.h"
#include "cli/Commands.h"
#include "language/Catalogue.h"
#include "language/MessageLanguage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // One language for the whole run: English, or Russian for a reader of Russian.
    const Language language = MessageLanguage::forCommandLine();
    QCoreApplication app(argc, argv);
    const Catalogue catalogue(language);
    for (int i = 1; i < argc; ++i) {
        // A name in another encoding would come back as other bytes: we would read or write
        // another file than the one named.
        if (arguments[i].toLocal8Bit() != QByteArray(argv[i])) {
            const QString refusal =
                CliText::tr("%1: не текст в кодировке системы; файл с таким именем не читается "
                            "и не записывается")
                    .arg(arguments[i]);
            std::fprintf(stderr, "ledgerix-cli: %s\n", refusal.toUtf8().constData());
            return ExitFailed;
        }
    }
    return RunCli(arguments);
}
