#include "language/Catalogue.h"

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

namespace {

Language& currentLanguage()
{
    static Language language = Language::Russian;
    return language;
}

// The catalogue translate() looks in when there is no application object.
const QTranslator*& unattached()
{
    static const QTranslator* translator = nullptr;
    return translator;
}

// Straight from the embedded bytes: no file names to try, which matters for a short run.
bool loadEmbedded(QTranslator& translator, const QString& name)
{
    const QResource resource(QStringLiteral(":/translations/") + name + QStringLiteral(".qm"));
    return resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
           translator.load(resource.data(), static_cast<int>(resource.size()));
}

} // namespace

Catalogue::Catalogue(Language language) : requested_(language), previous_(currentLanguage())
{
    currentLanguage() = Language::Russian;
    if (language == Language::Russian)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!loadEmbedded(*translator, QStringLiteral("ledgerix_en")))
        return;
    if (QCoreApplication::instance()) {
        if (!QCoreApplication::installTranslator(translator.get()))
            return;
        installed_ = true;
    } else {
        unattached() = translator.get();
    }
    translator_ = std::move(translator);
    currentLanguage() = Language::English;
}

Catalogue::~Catalogue()
{
    if (installed_)
        QCoreApplication::removeTranslator(translator_.get());
    else if (translator_)
        unattached() = nullptr;
    currentLanguage() = previous_;
}

bool Catalogue::loaded() const
{
    return translator_ || requested_ == Language::Russian;
}

Language Catalogue::current()
{
    return currentLanguage();
}

QString Catalogue::translate(const char* context, const char* source, const char* disambiguation,
                             int n)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source, disambiguation, n);
    QString text;
    if (const QTranslator* translator = unattached())
        text = translator->translate(context, source, disambiguation, n);
    if (text.isNull())
        text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}

bool Catalogue::install(QCoreApplication& app, const QString& name)
{
    auto* translator = new QTranslator(&app);
    if (!loadEmbedded(*translator, name)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
