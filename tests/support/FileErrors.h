#pragma once

#include "platform/FileOutcome.h"

#include <QString>
#include <optional>
#include <ostream>

// What the window says of a load or a save that failed, for tests that compare the words;
// nothing when it succeeded.
struct FileError
{
    QString message;
};
void PrintTo(const FileError& error, std::ostream* os);

std::optional<FileError> loadError(const FileOutcome& loaded, const QString& fileName,
                                   const QString& msg1, const QString& msg2);
std::optional<FileError> saveError(const FileOutcome& saved);
