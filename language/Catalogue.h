#pragma once

#include "language/MessageLanguage.h"

#include <QString>
#include <memory>

class QCoreApplication;
class QTranslator;

// The program's own texts in a language, installed while the object lives. Russian is the
// language they are written in and needs nothing; English comes from the catalogue ledgerix_en,
// compiled into the program. With an application object (the window) it is one of the
// application's translators; without one (the command line, whose start is measured) it is
// looked up by translate() alone. One at a time.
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

    // `source` of `context` as the program shows it now: through the application's translators
    // when there is an application object, otherwise through the catalogue installed here.
    // "%n" stands for `n`, as in QCoreApplication::translate().
    static QString translate(const char* context, const char* source,
                             const char* disambiguation = nullptr, int n = -1);

    // Installs the program's catalogue `name`, compiled from translations/<name>.ts at build
    // time and embedded in the program, for as long as the application lives; false when
    // there is no such catalogue.
    static bool install(QCoreApplication& app, const QString& name);

private:
    std::unique_ptr<QTranslator> translator_;
    bool installed_ = false; // into the application
    Language requested_;
    Language previous_;
};

// Declares tr() for the words of a class that also shows them without an application object,
// through Catalogue::translate(); lupdate reads it as Q_DECLARE_TR_FUNCTIONS.
#define LEDGERIX_CATALOGUE_WORDS(context)                                                          \
public:                                                                                            \
    static QString tr(const char* source, const char* disambiguation = nullptr, int n = -1)        \
    {                                                                                              \
        return Catalogue::translate(#context, source, disambiguation, n);                          \
    }                                                                                              \
                                                                                                   \
private:
