#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private runtime folder and program folder for one test.
class StartUpFolders
{
public:
    StartUpFolders();

    bool valid() const;
    QString runtime() const { return runtime_; }
    QString program() const { return program_.path(); }
    QString lockPath() const;

    bool writeLock(const QByteArray& content) const;
    // Whether some other holder refuses a reader of this file right now.
    static bool refusesReaders(const QString& path);

private:
    QTemporaryDir base_;
    QTemporaryDir program_;
    QString runtime_;
};
