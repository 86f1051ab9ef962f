#include "platform/FileErrorText.h"

QString FileErrorText::cannotOpen(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

QString FileErrorText::cannotCreate(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason);
}

QString FileErrorText::cannotRead(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read file \"%1\". %2").arg(path, reason);
}
