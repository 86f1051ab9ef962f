#include "tests/support/FileErrors.h"

#include "platform/FileMessages.h"

void PrintTo(const FileError& error, std::ostream* os)
{
    *os << '"' << error.message.toStdString() << '"';
}

std::optional<FileError> loadError(const FileOutcome& loaded, const QString& fileName,
                                   const QString& msg1, const QString& msg2)
{
    if (loaded.ok())
        return std::nullopt;
    return FileError{FileMessages::loadFailure(loaded, fileName, msg1, msg2)};
}

std::optional<FileError> saveError(const FileOutcome& saved)
{
    if (saved.ok())
        return std::nullopt;
    return FileError{FileMessages::saveFailure(saved)};
}
