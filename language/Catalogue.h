#pragma once

#include "language/MessageLanguage.h"

#include <memory>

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

private:
    std::unique_ptr<QTranslator> translator_;
    Language requested_;
    Language previous_;
};
