#include "language/Catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

Language& Current()
{
    static Language language = Language::Russian;
    return language;
}

bool LoadEmbedded(QTranslator& translator, const QString& name)
{
    return translator.load(name, QStringLiteral(":/translations"));
}

} // namespace

Catalogue::Catalogue(Language language) : requested_(language), previous_(Current())
{
    Current() = Language::Russian;
    if (language == Language::Russian)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!LoadEmbedded(*translator, QStringLiteral("ledgerix_en")) ||
        !QCoreApplication::installTranslator(translator.get()))
        return;
    translator_ = std::move(translator);
    Current() = Language::English;
}

Catalogue::~Catalogue()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    Current() = previous_;
}

bool Catalogue::loaded() const
{
    return translator_ || requested_ == Language::Russian;
}

Language Catalogue::current()
{
    return Current();
}

bool Catalogue::install(QCoreApplication& app, const QString& name)
{
    auto* translator = new QTranslator(&app);
    if (!LoadEmbedded(*translator, name)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
