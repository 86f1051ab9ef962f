#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private runtime folder and settings folder for one test. The settings
// folder (where Lock lives) is not made: start-up makes it.
class StartUpFolders
{
public:
    StartUpFolders();

    bool valid() const;
    QString runtime() const { return runtime_; }
    QString settings() const { return settings_; }
    QString lockPath() const;

    // Makes the settings folder when needed.
    bool writeLock(const QByteArray& content) const;
    // Whether some other holder refuses a reader of this file right now.
    static bool refusesReaders(const QString& path);

private:
    QTemporaryDir base_;
    QString runtime_;
    QString settings_;
};
