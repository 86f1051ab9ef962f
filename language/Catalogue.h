#pragma once

#include "language/MessageLanguage.h"

#include <memory>

class QCoreApplication;
class QString;
class QTranslator;

// The program's own texts in a language, installed into the application while the object
// lives. Russian is the language they are written in and needs nothing; English comes from
// the catalogue ledgerix_en, compiled into the program. Make it after the application object,
// one at a time.
class Catalogue
{
public:
    explicit Catalogue(Language language);
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // False when the English catalogue could not be loaded: the texts stay Russian.
    bool loaded() const;

    // The language the program's texts are shown in now: Russian unless a catalogue for
    // English is installed.
    static Language current();

    // Installs the program's catalogue `name`, compiled from translations/<name>.ts at build
    // time and embedded in the program, for as long as the application lives; false when
    // there is no such catalogue.
    static bool install(QCoreApplication& app, const QString& name);

private:
    std::unique_ptr<QTranslator> translator_;
    Language requested_;
    Language previous_;
};
