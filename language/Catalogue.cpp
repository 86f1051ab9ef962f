#include "language/Catalogue.h"

#include <QCoreApplication>
#include <QResource>
#include <QTranslator>

namespace {

Language& Current()
{
    static Language language = Language::Russian;
    return language;
}

// The catalogue translate() looks in when there is no application object.
const QTranslator*& Unattached()
{
    static const QTranslator* translator = nullptr;
    return translator;
}

// Straight from the embedded bytes: no file names to try, which matters for a short run.
bool LoadEmbedded(QTranslator& translator, const QString& name)
{
    const QResource resource(QStringLiteral(":/translations/") + name + QStringLiteral(".qm"));
    return resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
           translator.load(resource.data(), static_cast<int>(resource.size()));
}

} // namespace

Catalogue::Catalogue(Language language) : requested_(language), previous_(Current())
{
    Current() = Language::Russian;
    if (language == Language::Russian)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!LoadEmbedded(*translator, QStringLiteral("ledgerix_en")))
        return;
    if (QCoreApplication::instance()) {
        if (!QCoreApplication::installTranslator(translator.get()))
            return;
        installed_ = true;
    } else {
        Unattached() = translator.get();
    }
    translator_ = std::move(translator);
    Current() = Language::English;
}

Catalogue::~Catalogue()
{
    if (installed_)
        QCoreApplication::removeTranslator(translator_.get());
    else if (translator_)
        Unattached() = nullptr;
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

QString Catalogue::translate(const char* context, const char* source, const char* disambiguation,
                             int n)
{
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source, disambiguation, n);
    QString text;
    if (const QTranslator* translator = Unattached())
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
    if (!LoadEmbedded(*translator, name)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
