#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

class FileBytes;
// The bytes, or why the file could not be read (UTF-8, without the file's name).
using FileBytesRead = std::variant<FileBytes, std::string>;

// A file's bytes, mapped where the file allows it, else read once into one buffer. They stay in
// place when the object moves, so that views of them (a list index) stay good while it lives.
// A mapped file that another program cuts short meanwhile ends this one (SIGBUS); the editor
// never does so, as it saves into a new file that takes the old one's place.
class FileBytes
{
public:
    static FileBytesRead Read(const QString& path);

    std::string_view view() const { return view_; }

private:
    FileBytes() = default;

    std::unique_ptr<QFile> mapped_; // holds the mapping
    QByteArray buffer_;
    std::string_view view_;
};
