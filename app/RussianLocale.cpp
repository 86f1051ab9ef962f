#include "app/RussianLocale.h"

#include <QByteArray>
#include <QLocale>

namespace {

constexpr char RussianLocaleName[] = "ru_RU.UTF-8";

// The categories Qt's system locale takes numbers, dates, sizes and money from.
constexpr const char* FormattingCategories[] = {"LC_NUMERIC", "LC_TIME", "LC_MONETARY",
                                                "LC_MEASUREMENT"};

} // namespace

void useRussianLocale()
{
    // The file dialog words sizes and dates through the system locale, not the
    // default one. LC_ALL would override every category, so its value moves to
    // LANG: the character set and the system's messages stay the user's.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        qputenv("LANG", all);
        qunsetenv("LC_ALL");
    }
    for (const char* category : FormattingCategories)
        qputenv(category, RussianLocaleName);
    // Only now: the first use of QLocale reads the system locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}
