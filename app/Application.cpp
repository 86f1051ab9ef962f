#include "app/Application.h"

#include "about/BuildSettings.h"
#include "about/ProgramIcon.h"
#include "app/CommandLine.h"
#include "app/DeferredWindowIcon.h"
#include "app/FatalMessage.h"
#include "app/RussianLocale.h"
#include "app/ShutdownCommand.h"
#include "app/StartUp.h"
#include "controls/DeferredIconStyle.h"
#include "controls/Translation.h"
#include "editor/MainUnit.h"
#include "language/Catalogue.h"
#include "language/MessageLanguage.h"
#include "platform/RuntimeFolder.h"
#include "platform/SettingsFolder.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The program's own texts in `language`; in Russian Qt's own buttons and dialogs too, so that
// the two never mix (in English Qt's texts are English already).
std::unique_ptr<Catalogue> speak(QCoreApplication& app, Language language)
{
    auto catalogue = std::make_unique<Catalogue>(language);
    if (language == Language::Russian)
        installQtTranslation(app);
    return catalogue;
}

} // namespace

int runLedgerix(int argc, char** argv)
{
    // Read before anything reads the locale: Russian formatting has to be set up first.
    const Language language = MessageLanguage::forWindow();
    if (language == Language::Russian)
        useRussianLocale();

    // Decided before Qt sees the display: the shutdown command needs none.
    if (argc > 1 && ShutdownCommand::matches(argv[1])) {
        QCoreApplication app(argc, argv);
        const Catalogue catalogue(language); // a refused runtime folder is told on stderr
        return ShutdownCommand::run();
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Parsed command = CommandLine::parse(arguments);
    if (command.action != CommandLine::Action::Run) {
        // The help names the program as it was called; Qt's words in it and in its errors
        // come from Qt's catalogue.
        QCoreApplication app(argc, argv);
        const std::unique_ptr<Catalogue> catalogue = speak(app, language);
        switch (command.action) {
        case CommandLine::Action::ShowHelp:
            print(stdout, CommandLine::helpText());
            return 0;
        case CommandLine::Action::ShowHelpAll:
            print(stdout, CommandLine::helpAllText());
            return 0;
        case CommandLine::Action::ShowVersion:
            print(stdout, CommandLine::versionText() + u'\n');
            return 0;
        case CommandLine::Action::Fail:
        case CommandLine::Action::Run:
            break;
        }
        print(stderr, QStringLiteral("ledgerix: %1\n").arg(CommandLine::parse(arguments).error));
        return 2;
    }
    // After Qt's own options (-platform xcb E), E is still the shutdown command.
    if (ShutdownCommand::matches(command.firstArgument.toLocal8Bit().constData())) {
        QCoreApplication app(argc, argv);
        const Catalogue catalogue(language);
        return ShutdownCommand::run();
    }

    installFatalMessageHandler();
    QApplication app(argc, argv);
    const std::unique_ptr<Catalogue> catalogue = speak(app, language);
    QApplication::setStyle(new DeferredIconStyle);
    QApplication::setApplicationVersion(QString::fromUtf8(BuildSettings::FileVersion));
    QApplication::setDesktopFileName(QStringLiteral("ledgerix"));
    DeferredWindowIcon icon(&programIcon);

    StartUp startUp(RuntimeFolder::candidate(), SettingsFolder::path());
    return startUp.run([&command] {
        auto form = std::make_unique<TDBStatEditForm>(command.firstArgument);
        TDBStatEditForm* window = form.get();
        return StartUp::MainWindow{std::move(form), [window] { window->ShutdownRequest(); }};
    });
}
