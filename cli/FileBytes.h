#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

class FileBytes;
// The bytes, or why the file could not be read (UTF-8, without the file's name).
using FileBytesRead = std::variant<FileBytes, std::string>;

// A file's bytes, read once into one buffer. They stay in place when the object moves, so that
// views of them (a list index) stay good while it lives. They are a copy, not a mapping: a file
// that another program cuts short meanwhile is read as it was, never ending this one with SIGBUS.
class FileBytes
{
public:
    // Asked after each piece read: reading stops once it says yes (the bytes so far hold all
    // that is wanted) or the file ends. Without it the whole file is read.
    using Complete = std::function<bool(std::string_view bytesSoFar)>;
    static FileBytesRead Read(const QString& path, const Complete& complete = {});

    std::string_view view() const { return {buffer_.constData(), std::size_t(buffer_.size())}; }

private:
    FileBytes() = default;

    QByteArray buffer_;
};
