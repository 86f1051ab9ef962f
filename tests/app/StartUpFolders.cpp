#include "tests/app/StartUpFolders.h"

#include "platform/HeldFile.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>

StartUpFolders::StartUpFolders()
    : runtime_(QDir(base_.path()).filePath(QStringLiteral("kronlog"))),
      settings_(SettingsFolder::path(QDir(base_.path()).filePath(QStringLiteral("config")), {}))
{
    PrivateFolder::make(runtime_);
}

bool StartUpFolders::valid() const
{
    return base_.isValid() && PrivateFolder::check(runtime_).ok();
}

QString StartUpFolders::lockPath() const
{
    return QDir(settings_).filePath(QStringLiteral("Lock"));
}

bool StartUpFolders::writeLock(const QByteArray& content) const
{
    if (!PrivateFolder::make(settings_).ok())
        return false;
    QFile file(lockPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

bool StartUpFolders::refusesReaders(const QString& path)
{
    HeldFile probe;
    return probe.open(path, HeldFile::Access::ReadExisting, HeldFile::Sharing::OthersMayRead)
               .failure == HeldFile::Failure::Refused;
}
