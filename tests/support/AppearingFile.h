#pragma once

#include <QString>

// Stands in for another program that makes a file under a name while a new file of ours is
// written there: installed as the store's sync call, it makes `path` (holding `content`)
// before it syncs. Undone when the object goes.
class AppearingFile
{
public:
    AppearingFile(const QString& path, const QByteArray& content);
    ~AppearingFile();
    AppearingFile(const AppearingFile&) = delete;
    AppearingFile& operator=(const AppearingFile&) = delete;
};
