#pragma once

#include <QString>
#include <optional>

class QMimeData;

// What a drop onto the window may carry: exactly one local file, nothing else.
class FileDrop
{
public:
    // The file's path, or nothing for several files, a folder, a remote address or text.
    static std::optional<QString> localFile(const QMimeData* data);
};
