#pragma once

#include <QString>

// The texts for a file that could not be opened, created or read, in the form
// the messages share: `Cannot open file "<path>". <reason>`.
class FileErrorText
{
public:
    static QString cannotOpen(const QString& path, const QString& reason);
    static QString cannotCreate(const QString& path, const QString& reason);
    static QString cannotRead(const QString& path, const QString& reason);
};
