#include "controls/Translation.h"

#include "language/Catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // Only the Russian interface asks for it, so the file is named outright.
    const bool qt = translator->load(QStringLiteral("qtbase_ru"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    QCoreApplication::installTranslator(translator);
    if (!qt)
        delete translator;
    const bool additions = Catalogue::install(app, QStringLiteral("qtbase_extra_ru"));
    return qt && additions;
}
