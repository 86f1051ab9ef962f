#include "app/Application.h"

#include "controls/Translation.h"
#include "editor/MainUnit.h"

#include <QApplication>
#include <QStringList>

int RunLedgerix(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromUtf8("Редактор статистики Kronlog"));
    InstallQtTranslation(app);

    const QStringList arguments = QApplication::arguments();
    TDBStatEditForm window(arguments.size() > 1 ? arguments.at(1) : QString());
    window.show();
    return QApplication::exec();
}
