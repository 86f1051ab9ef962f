#include "platform/XdgBaseFolder.h"

#include <QDir>

QString xdgBaseFolder(const QString& value, const QString& home, const QString& fallback)
{
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir(home).filePath(fallback);
}
