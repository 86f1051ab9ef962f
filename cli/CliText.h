#pragma once

#include "language/Catalogue.h"

#include <QString>
#include <string>

// The command line's own words, one context of the program's catalogue: written in Russian,
// in English from the catalogue when the run speaks English. The command line runs without an
// application object.
class CliText
{
    LEDGERIX_CATALOGUE_WORDS(CliText)

public:
    // UTF-8, as the program writes.
    static std::string utf8(const QString& text) { return text.toStdString(); }
};
