#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramFolder::path()
{
    const QString overridden = qEnvironmentVariable("LEDGERIX_PROGRAM_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QFileInfo(overridden).absoluteFilePath());
    return QCoreApplication::applicationDirPath();
}

QString ProgramFolder::filePath(const QString& name)
{
    return QDir(path()).filePath(name);
}
