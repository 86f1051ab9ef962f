#include "language/Catalogue.h"

#include <QCoreApplication>
#include <QTranslator>

// Outside any namespace, as Qt's macro needs.
static void LoadEmbeddedCatalogues()
{
    Q_INIT_RESOURCE(translations);
}

namespace {

Language& Current()
{
    static Language language = Language::Russian;
    return language;
}

} // namespace

Catalogue::Catalogue(Language language) : requested_(language), previous_(Current())
{
    Current() = Language::Russian;
    if (language == Language::Russian)
        return;
    LoadEmbeddedCatalogues();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/translations/ledgerix_en.qm")) ||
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
