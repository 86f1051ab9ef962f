#include "app/StartUpState.h"

#include <QDir>

QString StartUpState::lockPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Lock"));
}
