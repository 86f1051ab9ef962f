#include "app/StartUpState.h"

#include <QDir>

QString StartUpState::lockPath(const QString& settingsFolder)
{
    return QDir(settingsFolder).filePath(QStringLiteral("Lock"));
}
