#include "cli/FileBytes.h"

#include <QFile>
#include <QFileInfo>

FileBytesRead FileBytes::Read(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        return std::string("is a folder");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    FileBytes bytes;
    // A regular file is read in one go into a buffer of its size; a pipe until it ends. A file
    // that grows meanwhile is read as far as it reached when the read began.
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size > 0) {
        bytes.buffer_.resize(size);
        qint64 got = 0;
        while (got < size) {
            const qint64 n = file.read(bytes.buffer_.data() + got, size - got);
            if (n < 0) {
                return file.errorString().toStdString();
            }
            if (n == 0) {
                break; // cut short meanwhile: what was there
            }
            got += n;
        }
        bytes.buffer_.truncate(got);
        return bytes;
    }
    bytes.buffer_ = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return file.errorString().toStdString();
    }
    return bytes;
}
