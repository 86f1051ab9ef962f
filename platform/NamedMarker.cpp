#include "platform/NamedMarker.h"

#include <QDir>

namespace {

NamedMarker::Status take(HeldFile& file, const QString& path, HeldFile::Sharing sharing)
{
    const HeldFile::Result result = file.open(path, HeldFile::Access::ReadCreatePrivate, sharing);
    if (result.ok())
        return NamedMarker::Status::Taken;
    return result.failure == HeldFile::Failure::Refused ? NamedMarker::Status::HeldByAnother
                                                        : NamedMarker::Status::Failed;
}

} // namespace

QString NamedMarker::lockPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return {}; // never a file relative to the working folder
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

NamedMarker::Status NamedMarker::probe(const QString& folder, const QString& name)
{
    // Shared, so that two probes at the same moment never take each other for
    // the holder: only an exclusive hold refuses it.
    HeldFile file;
    return take(file, lockPath(folder, name), HeldFile::Sharing::OthersMayRead);
}

NamedMarker::Status NamedMarker::acquire(const QString& folder, const QString& name)
{
    return take(file_, lockPath(folder, name), HeldFile::Sharing::None);
}
