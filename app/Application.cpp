#include "app/Application.h"

#include "about/BuildSettings.h"
#include "about/ProgramIcon.h"
#include "app/FatalMessage.h"
#include "app/ShutdownCommand.h"
#include "app/StartUp.h"
#include "controls/Translation.h"
#include "editor/MainUnit.h"
#include "platform/ProgramFolder.h"
#include "platform/RuntimeFolder.h"

#include <QApplication>
#include <QStringList>
#include <memory>
#include <utility>

int RunLedgerix(int argc, char** argv)
{
    // Decided before Qt sees the display: the shutdown command needs none.
    if (argc > 1 && ShutdownCommand::matches(argv[1])) {
        QCoreApplication app(argc, argv);
        return ShutdownCommand::run();
    }

    InstallFatalMessageHandler();
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QString::fromUtf8(BuildSettings::FileVersion));
    QApplication::setDesktopFileName(QStringLiteral("ledgerix"));
    QApplication::setWindowIcon(ProgramIcon());
    InstallQtTranslation(app);

    StartUp startUp(RuntimeFolder::prepare(), ProgramFolder::path());
    return startUp.run([] {
        const QStringList arguments = QApplication::arguments();
        auto form =
            std::make_unique<TDBStatEditForm>(arguments.size() > 1 ? arguments.at(1) : QString());
        TDBStatEditForm* window = form.get();
        return StartUp::MainWindow{std::move(form), [window] { window->ShutdownRequest(); }};
    });
}
