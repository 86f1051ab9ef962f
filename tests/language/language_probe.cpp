// Prints the language the program picks from the environment, and the one Qt's system locale
// reports, in a process of its own: Qt reads the locale once.
#include "language/MessageLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace {

const char* name(std::optional<Language> language)
{
    if (!language)
        return "none";
    return *language == Language::English ? "en" : "ru";
}

} // namespace

int main(int argc, char** argv)
{
    // First, as the program does it: before anything has read the locale.
    const std::optional<Language> picked =
        MessageLanguage::firstKnown(MessageLanguage::preferred());
    QCoreApplication app(argc, argv);
    const std::optional<Language> reported =
        MessageLanguage::firstKnown(QLocale::system().uiLanguages());
    std::printf("%s %s\n", name(picked), name(reported));
    return 0;
}
