#include "platform/NamedMarker.h"

#include <QDir>

namespace {

NamedMarker::Status take(HeldFile& file, const QString& path, HeldFile::Access access,
                         HeldFile::Sharing sharing)
{
    const HeldFile::Result result = file.open(path, access, sharing);
    switch (result.failure) {
    case HeldFile::Failure::None:
        return NamedMarker::Status::Taken;
    case HeldFile::Failure::Refused:
        return NamedMarker::Status::HeldByAnother;
    case HeldFile::Failure::NotFound:
        return NamedMarker::Status::Absent;
    default:
        return NamedMarker::Status::Failed;
    }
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
    // the holder: only an exclusive hold refuses it. Never made: a program that
    // holds the marker has made it, so a missing one means nobody runs.
    HeldFile file;
    return take(file, lockPath(folder, name), HeldFile::Access::ReadExistingNoLink,
                HeldFile::Sharing::OthersMayRead);
}

NamedMarker::Status NamedMarker::acquire(const QString& folder, const QString& name)
{
    const Status taken = take(file_, lockPath(folder, name), HeldFile::Access::ReadCreatePrivate,
                              HeldFile::Sharing::None);
    // Not made: the folder is missing.
    return taken == Status::Absent ? Status::Failed : taken;
}
