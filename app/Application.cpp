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

} // namespace

int RunLedgerix(int argc, char** argv)
{
    UseRussianLocale();

    // Decided before Qt sees the display: the shutdown command needs none.
    if (argc > 1 && ShutdownCommand::matches(argv[1])) {
        QCoreApplication app(argc, argv);
        return ShutdownCommand::run();
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Parsed command = CommandLine::parse(arguments);
    switch (command.action) {
    case CommandLine::Action::ShowHelp: {
        QCoreApplication app(argc, argv); // the help names the program as it was called
        print(stdout, CommandLine::helpText());
        return 0;
    }
    case CommandLine::Action::ShowVersion:
        print(stdout, CommandLine::versionText() + u'\n');
        return 0;
    case CommandLine::Action::Fail:
        print(stderr, QStringLiteral("ledgerix: %1\n").arg(command.error));
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    // After Qt's own options (-platform xcb E), E is still the shutdown command.
    if (ShutdownCommand::matches(command.firstArgument.toLocal8Bit().constData())) {
        QCoreApplication app(argc, argv);
        return ShutdownCommand::run();
    }

    InstallFatalMessageHandler();
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
    QApplication::setApplicationVersion(QString::fromUtf8(BuildSettings::FileVersion));
    QApplication::setDesktopFileName(QStringLiteral("ledgerix"));
    DeferredWindowIcon icon(&ProgramIcon);
    InstallQtTranslation(app);

    StartUp startUp(RuntimeFolder::candidate(), SettingsFolder::path());
    return startUp.run([&command] {
        auto form = std::make_unique<TDBStatEditForm>(command.firstArgument);
        TDBStatEditForm* window = form.get();
        return StartUp::MainWindow{std::move(form), [window] { window->ShutdownRequest(); }};
    });
}
