#pragma once

#include "platform/FileOutcome.h"

#include <QString>

// What the command line says after a file's name when it could not read or write it, in the
// run's language; the usual system errors in its own words, since the system's follow its
// locale, which need not be the run's language.
class FileRefusals
{
public:
    static QString read(const FileOutcome& outcome);
    static QString write(const FileOutcome& outcome);

private:
    static QString reason(const FileOutcome& outcome);
};
