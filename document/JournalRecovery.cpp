#include "document/JournalRecovery.h"

#include "document/StatDocument.h"
#include "journal/JournalHistory.h"
#include "journal/JournalReader.h"
#include "platform/JournalFile.h"
#include "platform/PrivateFolder.h"
#include "platform/RecoveryFolder.h"
#include "platform/StatFileStore.h"
#include "statfile/ListIndex.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

using FileSince = JournalMessages::FileSince;

// The journal `fileName` would have, when the recovery folder is sound; it is never made here.
std::optional<QString> journalOf(const QString& fileName)
{
    const PrivateFolder::Outcome folder = PrivateFolder::check(RecoveryFolder::path());
    if (!folder.ok())
        return std::nullopt;
    return RecoveryFolder::journalPath(folder.folder, RecoveryFolder::canonicalName(fileName));
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// How the file stands against the base's rows; nothing when it cannot be read now (the open
// that follows says why).
std::optional<std::pair<FileSince, std::size_t>> compare(const QString& fileName,
                                                         const ListIndex& base)
{
    const StatFileStore::ListRead read =
        StatFileStore::readList(fileName, StatFileStore::ReadMode::HeldAlone);
    const std::pair<FileSince, std::size_t> changed{FileSince::Changed, 0};
    if (read.outcome.failure == FileFailure::NotStatistics)
        return changed;
    if (!read.outcome.ok())
        return std::nullopt;
    const ListIndex& now = read.file.index();
    if (now.rowCount() < base.rowCount())
        return changed;
    for (std::size_t row = 0; row < base.rowCount(); ++row)
        if (now.rowBytes(row) != base.rowBytes(row))
            return changed;
    const std::size_t appended = now.rowCount() - base.rowCount();
    return std::pair{appended == 0 ? FileSince::Unchanged : FileSince::Appended, appended};
}

} // namespace

JournalRecovery::Found JournalRecovery::find(const QString& fileName)
{
    Found found;
    found.fileName = fileName;
    const std::optional<QString> journal = journalOf(fileName);
    if (!journal)
        return found;
    found.journal = *journal;
    int error = 0;
    const std::optional<QByteArray> bytes = JournalFile::read(found.journal, error);
    if (!bytes) {
        if (error != ENOENT) {
            found.status = Status::Unreadable;
            found.systemError = error;
        }
        return found;
    }
    JournalReadResult read = readJournal(view(*bytes));
    if (read.status == JournalReadStatus::Empty) {
        discard(found);
        return found;
    }
    // A journal of another file under this one's name is of no use here either.
    if (read.status != JournalReadStatus::Read ||
        read.base.path != RecoveryFolder::canonicalName(fileName).toStdString()) {
        found.status = Status::Unreadable;
        return found;
    }

    const ListIndexResult base = ReadListIndex(std::string_view(read.base.listBytes));
    JournalHistory history(base.index.rowCount());
    for (const JournalStep& step : read.steps) {
        // A step that does not fit is damage: what comes before it is kept.
        if (!history.apply(step))
            break;
    }
    if (history.done().empty()) {
        discard(found);
        return found;
    }
    const std::optional<std::pair<FileSince, std::size_t>> since = compare(fileName, base.index);
    if (!since)
        return found;
    found.status = Status::Offered;
    found.edits.assign(history.done().begin(), history.done().end());
    found.lastTime = history.lastTime();
    found.since = since->first;
    found.appended = since->second;
    found.base = std::move(read.base);
    return found;
}

QString JournalRecovery::question(const Found& found)
{
    return JournalMessages::recoverQuestion(found.fileName, found.edits.size(), found.lastTime,
                                            found.since, found.appended);
}

void JournalRecovery::discard(const Found& found)
{
    QFile::remove(found.journal);
}

QString JournalRecovery::putAside(const Found& found)
{
    int error = 0;
    if (const std::optional<QString> aside = JournalFile::moveAside(found.journal, error))
        return JournalMessages::putAside(found.fileName, *aside);
    return JournalMessages::cannotPutAside(found.fileName, found.journal, error);
}

bool JournalRecovery::loadBase(StatDocument& document, const Found& found)
{
    // Known as the file stood when the base was read, so that a save asks before it writes
    // over what another program made of the file since.
    FileSnapshot snapshot;
    snapshot.path = QFileInfo(found.fileName).absoluteFilePath();
    snapshot.device = static_cast<dev_t>(found.base.identity.device);
    snapshot.inode = static_cast<ino_t>(found.base.identity.inode);
    snapshot.size = static_cast<off_t>(found.base.identity.size);
    snapshot.modified = {static_cast<time_t>(found.base.identity.modifiedSeconds),
                         static_cast<long>(found.base.identity.modifiedNanoseconds)};
    struct stat info = {};
    snapshot.link =
        ::lstat(QFile::encodeName(snapshot.path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
    const std::string& list = found.base.listBytes;
    if (!document.loadList(QByteArray(list.data(), static_cast<qsizetype>(list.size())), snapshot))
        return false;
    document.setFileName(found.fileName);
    return true;
}

std::size_t JournalRecovery::apply(StatDocument& document, const Found& found)
{
    std::size_t applied = 0;
    for (const JournalStep& edit : found.edits) {
        const int index = static_cast<int>(edit.index);
        switch (edit.kind) {
        case JournalStepKind::Insert:
            if (!document.insertRow(index, edit.row))
                return applied;
            break;
        case JournalStepKind::Set:
            document.replaceRow(index, edit.row);
            break;
        case JournalStepKind::Remove:
            document.deleteRow(index);
            break;
        case JournalStepKind::Undo:
        case JournalStepKind::Redo:
            break;
        }
        ++applied;
    }
    return applied;
}

bool JournalRecovery::waiting(const QString& fileName)
{
    const std::optional<QString> journal = journalOf(fileName);
    return journal && QFileInfo(*journal).isFile();
}
