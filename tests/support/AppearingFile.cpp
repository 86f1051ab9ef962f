#include "tests/support/AppearingFile.h"

#include "platform/StatFileStore.h"

#include <QByteArray>
#include <QFile>
#include <unistd.h>

namespace {

QString appearingPath;
QByteArray appearingContent;
StatFileStore::SyncFunction systemSync = nullptr;

int syncWhileTheFileAppears(int fd)
{
    QFile other(appearingPath);
    if (other.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        other.write(appearingContent);
    return ::fsync(fd);
}

} // namespace

AppearingFile::AppearingFile(const QString& path, const QByteArray& content)
{
    appearingPath = path;
    appearingContent = content;
    systemSync = StatFileStore::setSyncFunction(syncWhileTheFileAppears);
}

AppearingFile::~AppearingFile()
{
    StatFileStore::setSyncFunction(systemSync);
}
