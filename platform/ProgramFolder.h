#pragma once

#include <QString>

// The folder of the executable, where the Lock file and the help file live.
//
// LEDGERIX_PROGRAM_DIR, when set and not empty, names another folder instead.
// Whole-process tests use it to give every run its own folder without copying
// the binary. It grants nothing the user does not have already: the program
// copied into any folder of the user's finds an empty Lock beside itself.
class ProgramFolder
{
public:
    static QString path();                        // absolute, without trailing separator
    static QString filePath(const QString& name); // a file of that name in the folder
};
