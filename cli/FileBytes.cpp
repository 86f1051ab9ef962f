#include "cli/FileBytes.h"

#include <QFileInfo>

FileBytesRead FileBytes::Read(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        return std::string("is a folder");
    }
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return file->errorString().toStdString();
    }
    FileBytes bytes;
    // A statistics file may be megabytes. Mapping it costs a fraction of copying it into fresh
    // memory, whose every page would be faulted in and cleared first.
    const qint64 size = file->size();
    if (!file->isSequential() && size > 0) {
        if (const uchar* mapped = file->map(0, size)) {
            bytes.view_ = {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)};
            bytes.mapped_ = std::move(file);
            return bytes;
        }
    }
    // A pipe, an empty file or one that cannot be mapped: read until it ends.
    bytes.buffer_ = file->readAll();
    if (file->error() != QFileDevice::NoError) {
        return file->errorString().toStdString();
    }
    bytes.view_ = {bytes.buffer_.constData(), static_cast<std::size_t>(bytes.buffer_.size())};
    return bytes;
}
