#include "cli/SafeSave.h"

#include "platform/HeldFile.h"
#include "platform/StatFileStore.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

std::string Named(const QString& path, const QString& why)
{
    return u"'%1': %2"_s.arg(path, why).toStdString();
}

} // namespace

std::string SaveWholeFile(const QString& path, std::string_view bytes, bool replace)
{
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
        if (!replace) {
            return Named(path, u"exists; --force replaces it"_s);
        }
        if (target.isSymLink()) {
            return Named(path, u"is a link; it is not replaced"_s);
        }
        if (!target.isFile()) {
            return Named(path, u"is not a file"_s);
        }
        // Root may write anything; a file nobody may write is still left alone.
        const auto writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        if (!target.isWritable() || !(target.permissions() & writeBits)) {
            return Named(path, u"is read-only"_s);
        }
    }

    const StatFileStore::Outcome saved = StatFileStore::write(path, bytes, {});
    if (saved.ok()) {
        return {};
    }
    if (saved.reason == HeldFile::refusedText()) {
        return Named(path, u"is in use by another program; it is not replaced"_s);
    }
    return Named(path, saved.reason);
}
