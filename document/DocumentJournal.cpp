#include "document/DocumentJournal.h"

#include "document/JournalMessages.h"
#include "document/StatDocument.h"
#include "journal/JournalEncoding.h"
#include "platform/JournalFile.h"
#include "platform/RecoveryFolder.h"

#include <QDateTime>
#include <QFile>
#include <QUndoStack>
#include <optional>

namespace {

std::int64_t now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

JournalFileIdentity identityOf(const FileSnapshot& snapshot)
{
    return {static_cast<std::uint64_t>(snapshot.device), static_cast<std::uint64_t>(snapshot.inode),
            static_cast<std::int64_t>(snapshot.size),
            static_cast<std::int64_t>(snapshot.modified.tv_sec),
            static_cast<std::int64_t>(snapshot.modified.tv_nsec)};
}

} // namespace

DocumentJournal::DocumentJournal(StatDocument* document, QObject* parent)
    : QObject(parent), document_(document), history_(document->undoStack())
{
    connect(document, &StatDocument::rowAboutToChange, this, &DocumentJournal::rowAboutToChange);
    connect(
        document, &StatDocument::rowInserted, this,
        [this](int index) { rowChange(JournalStepKind::Insert, index); });
    connect(
        document, &StatDocument::rowChanged, this,
        [this](int index) { rowChange(JournalStepKind::Set, index); });
    connect(document, &StatDocument::rowRemoved, this,
            [this](int index) { rowChange(JournalStepKind::Remove, index); });
    connect(history_, &QUndoStack::indexChanged, this, &DocumentJournal::historyMoved);
    connect(history_, &QUndoStack::cleanChanged, this, &DocumentJournal::cleanChanged);
    // Before its history goes: emptying it as the document is destroyed is no undo.
    connect(document, &QObject::destroyed, this, &DocumentJournal::documentGone);
}

DocumentJournal::~DocumentJournal() = default;

QString DocumentJournal::path() const
{
    return file_ ? file_->path() : QString();
}

void DocumentJournal::discard()
{
    end();
}

void DocumentJournal::documentGone()
{
    // Only the QObject is left of the document by now; its history goes next.
    disconnect(history_, nullptr, this, nullptr);
    file_.reset();
}

void DocumentJournal::rowAboutToChange()
{
    if (!file_ && !refused_ && history_->isClean() && !document_->fileName().isEmpty())
        start();
}

void DocumentJournal::start()
{
    const PrivateFolder::Outcome folder = RecoveryFolder::prepare();
    if (!folder.ok()) {
        refused_ = true;
        if (!folderRefused_) {
            folderRefused_ = true;
            Q_EMIT failed(JournalMessages::folderRefused(folder.reason()));
        }
        return;
    }
    JournalBase base;
    base.path = RecoveryFolder::canonicalName(document_->fileName()).toStdString();
    base.identity = identityOf(document_->snapshot());
    base.time = now();
    WriteResult rows = document_->listBytes();
    base.listBytes = std::move(rows.bytes);
    const QString path =
        RecoveryFolder::journalPath(folder.folder, QString::fromStdString(base.path));
    const std::optional<std::string> bytes = encodeJournalStart(base);
    int error = EFBIG;
    if (rows.error == ListFileError::None && bytes)
        file_ = JournalFile::create(path, *bytes, error);
    if (!file_) {
        fail(JournalMessages::writeFailed(path, error));
        return;
    }
    track_ = {};
    changes_.clear();
}

void DocumentJournal::rowChange(JournalStepKind kind, int index)
{
    if (!file_)
        return;
    JournalStep change{kind, now(), static_cast<std::uint32_t>(index), {}};
    if (kind != JournalStepKind::Remove)
        change.row = document_->row(index);
    changes_.push_back(std::move(change));
}

void DocumentJournal::historyMoved(int index)
{
    const QUndoStack* history = history_;
    if (history->count() == 0) {
        // Emptied: the document is read anew or closed.
        commands_.clear();
        historyIndex_ = 0;
        end();
        return;
    }
    // The moves of this change, oldest first: the history may jump several steps at once.
    std::vector<std::pair<std::uint64_t, bool>> moves;
    for (int i = historyIndex_; i < index; ++i) {
        const QUndoCommand* command = history->command(i);
        const auto at = static_cast<std::size_t>(i);
        // A command not seen at this place is a new one: what could be redone after it is gone.
        if (at >= commands_.size() || commands_[at].command != command) {
            commands_.resize(at);
            commands_.push_back({command, nextSerial_++});
        }
        moves.emplace_back(commands_[at].serial, true);
    }
    for (int i = historyIndex_; i > index; --i)
        moves.emplace_back(commands_[static_cast<std::size_t>(i - 1)].serial, false);
    historyIndex_ = index;
    if (commands_.size() > static_cast<std::size_t>(history->count()))
        commands_.resize(static_cast<std::size_t>(history->count()));

    std::vector<JournalStep> changes = std::move(changes_);
    changes_.clear();
    if (!file_)
        return;
    if (changes.size() != moves.size()) {
        // Rows changed outside the history, or a step changed none: the journal cannot follow.
        fail(JournalMessages::writeFailed(file_->path(), EINVAL));
        return;
    }
    for (std::size_t i = 0; i < moves.size() && file_; ++i) {
        switch (track_.next(moves[i].first, moves[i].second)) {
        case JournalTrack::Move::Edit:
            append(changes[i]);
            break;
        case JournalTrack::Move::Undo:
            append({JournalStepKind::Undo, now(), 0, {}});
            break;
        case JournalTrack::Move::Redo:
            append({JournalStepKind::Redo, now(), 0, {}});
            break;
        }
    }
}

void DocumentJournal::append(const JournalStep& step)
{
    const std::optional<std::string> record = encodeJournalStep(step);
    const int error = record ? file_->append(*record) : EFBIG;
    if (error != 0)
        fail(JournalMessages::writeFailed(file_->path(), error));
}

void DocumentJournal::cleanChanged(bool clean)
{
    // Saved, or back where it was saved: nothing is left to recover.
    if (clean) {
        end();
        refused_ = false;
    }
}

void DocumentJournal::end()
{
    if (file_)
        file_->remove();
    else if (!leftBehind_.isEmpty())
        QFile::remove(leftBehind_);
    leftBehind_.clear();
    file_.reset();
    track_ = {};
    changes_.clear();
}

void DocumentJournal::fail(const QString& message)
{
    // What was written stays: the edits up to here can still be recovered.
    if (file_)
        leftBehind_ = file_->path();
    file_.reset();
    refused_ = true;
    Q_EMIT failed(message);
}
