#include "cli/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <new>

namespace {

// A usual statistics file is read in one piece; beyond that, pieces double from here.
constexpr qint64 FirstPiece = qint64{16} << 20;

} // namespace

FileBytesRead FileBytes::Read(const QString& path, const Complete& complete)
{
    if (QFileInfo(path).isDir()) {
        return std::string("is a folder");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return file.errorString().toStdString();
    }
    // A regular file's size sizes the pieces: it is read as far as it reached when the read
    // began, or less when it is cut short meanwhile. A pipe or a device has none: it is read
    // until it ends.
    const qint64 size = file.isSequential() ? 0 : file.size();
    qint64 piece = size > 0 && (!complete || size <= FirstPiece) ? size : FirstPiece;
    FileBytes bytes;
    // A file larger than the memory we can have is a failed read, not an end of the program.
    try {
        for (;;) {
            const qint64 have = bytes.buffer_.size();
            const qint64 wanted = std::max<qint64>(piece - have, 1);
            bytes.buffer_.resize(have + wanted);
            qint64 got = 0;
            while (got < wanted) {
                const qint64 n = file.read(bytes.buffer_.data() + have + got, wanted - got);
                if (n < 0) {
                    return file.errorString().toStdString();
                }
                if (n == 0) {
                    break;
                }
                got += n;
            }
            bytes.buffer_.truncate(have + got);
            if (got < wanted || (complete && complete(bytes.view())) ||
                (size > 0 && bytes.buffer_.size() >= size)) {
                return bytes;
            }
            piece = bytes.buffer_.size() * 2;
            if (size > 0) {
                piece = std::min(piece, size);
            }
        }
    } catch (const std::bad_alloc&) {
        return std::string("not enough memory to read it");
    }
}
