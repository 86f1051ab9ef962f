#include "language/MessageLanguage.h"

#include <QByteArray>
#include <QString>

namespace {

QString variable(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

} // namespace

QStringList MessageLanguage::preferred()
{
    // As Qt reads them on Unix: LANGUAGE wins even over LC_ALL, as in GNU gettext.
    const QString languages = variable("LANGUAGE");
    if (!languages.isEmpty())
        return languages.split(u':', Qt::SkipEmptyParts);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (!value.isEmpty())
            return {value};
    }
    return {QStringLiteral("C")};
}

std::optional<Language> MessageLanguage::firstKnown(const QStringList& languages)
{
    for (const QString& entry : languages) {
        // The language is what comes before the territory, the script, the code set or the
        // modifier: "en" of "en_US.UTF-8", "en-Latn-US" and "en@quot".
        qsizetype end = 0;
        while (end < entry.size() && !QStringView(u"_-.@").contains(entry[end]))
            ++end;
        const QStringView code = QStringView(entry).left(end);
        if (code.compare(u"en", Qt::CaseInsensitive) == 0)
            return Language::English;
        if (code.compare(u"ru", Qt::CaseInsensitive) == 0)
            return Language::Russian;
    }
    return std::nullopt;
}

Language MessageLanguage::forWindow()
{
    return firstKnown(preferred()).value_or(Language::Russian);
}

Language MessageLanguage::forCommandLine()
{
    return firstKnown(preferred()).value_or(Language::English);
}
