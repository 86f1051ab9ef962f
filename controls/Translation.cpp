#include "controls/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace {

bool Install(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

bool InstallQtTranslation(QCoreApplication& app)
{
    // The interface is Russian whatever the user's locale, so the files are named outright.
    const bool qt = Install(app, QStringLiteral("qtbase_ru"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const bool additions = InstallCatalogue(app, QStringLiteral("qtbase_extra_ru"));
    return qt && additions;
}

bool InstallCatalogue(QCoreApplication& app, const QString& name)
{
    return Install(app, name, QStringLiteral(":/translations"));
}
