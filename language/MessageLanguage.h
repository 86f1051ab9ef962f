#pragma once

#include <QStringList>
#include <optional>

// The two languages the program speaks. Its own texts are written in Russian; English comes
// from its catalogue.
enum class Language
{
    Russian,
    English
};

// Which language the user reads, from the environment, before any application object reads
// the locale (Qt keeps the system locale it reads first, so that the formatting can still be
// changed after this).
class MessageLanguage
{
public:
    // The user's message languages in the order Qt's system locale reports them
    // (QLocale::system().uiLanguages()): the entries of LANGUAGE, or else the first set of
    // LC_ALL, LC_MESSAGES and LANG, as they stand ("en_US.UTF-8").
    static QStringList preferred();

    // The first entry of `languages` that names English or Russian ("en-GB", "ru_RU.UTF-8"),
    // or nothing when none does ("C", "POSIX", "de").
    static std::optional<Language> firstKnown(const QStringList& languages);

    // The window: English when the user reads English first, otherwise Russian.
    static Language forWindow();
    // The command line: Russian when the user reads Russian first, otherwise English.
    static Language forCommandLine();
};
