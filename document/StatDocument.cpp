#include "document/StatDocument.h"

#include "document/AddOrDeleteRowCommand.h"
#include "document/ReplaceRowCommand.h"
#include "statfile/ListFileFormat.h"

#include <QUndoStack>
#include <optional>
#include <stdexcept>
#include <utility>

StatDocument::StatDocument(QObject* parent) : QObject(parent), undoStack_(new QUndoStack(this)) {}

StatDocument::~StatDocument() = default;

QString StatDocument::fileName() const
{
    return fileName_;
}

void StatDocument::setFileName(const QString& fileName)
{
    if (fileName == fileName_)
        return;
    fileName_ = fileName;
    Q_EMIT fileNameChanged(fileName_);
}

bool StatDocument::isModified() const
{
    return !undoStack_->isClean();
}

QUndoStack* StatDocument::undoStack() const
{
    return undoStack_;
}

StatFileStore::Outcome StatDocument::load(const QString& fileName)
{
    QByteArray bytes;
    std::optional<ListIndexResult> indexed;
    // Read only as far as the list goes: bytes behind its last row are never read.
    const auto complete = [&indexed](std::string_view soFar) {
        indexed = ReadListIndex(soFar);
        return indexed->error != ListFileError::Truncated;
    };
    StatFileStore::Outcome read =
        StatFileStore::read(fileName, ListFileFormat::Signature, bytes, complete);
    if (!read.ok())
        return read;
    // A file cut short is as little a statistics file as one without the signature.
    if (!indexed || indexed->error != ListFileError::None)
        return {StatFileStore::Failure::NotSigned, read.path, {}, {}};

    undoStack_->clear();
    snapshot_ = read.snapshot;
    replaceAll(std::move(bytes), std::move(indexed->index));
    return read;
}

bool StatDocument::loadList(QByteArray list, const StatFileStore::FileSnapshot& snapshot)
{
    ListIndexResult indexed = ReadListIndex(std::string_view(list.constData(), list.size()));
    if (indexed.error != ListFileError::None)
        return false;
    undoStack_->clear();
    snapshot_ = snapshot;
    replaceAll(std::move(list), std::move(indexed.index));
    return true;
}

WriteResult StatDocument::listBytes() const
{
    std::vector<ListRowSource> sources;
    sources.reserve(static_cast<std::size_t>(rowCount()));
    for (int i = 0; i < rowCount(); ++i) {
        const Row r = rowAt(i);
        sources.push_back(r.given ? ListRowSource::Given(*r.given) : ListRowSource::Kept(r.kept));
    }
    return WriteListFile(index_, sources);
}

StatDocument::SaveResult StatDocument::save(const QString& fileName)
{
    const WriteResult bytes = listBytes();
    if (bytes.error != ListFileError::None)
        return {true, {}};
    SaveResult result{false, StatFileStore::write(fileName, bytes.bytes, snapshot_)};
    if (result.written.ok()) {
        snapshot_ = result.written.snapshot;
        undoStack_->setClean();
    }
    return result;
}

StatFileStore::DiskState StatDocument::diskState(const QString& fileName) const
{
    return StatFileStore::diskState(fileName, snapshot_);
}

int StatDocument::rowCount() const
{
    return static_cast<int>(rowsLaidOut_ ? rows_.size() : index_.rowCount());
}

StatRow StatDocument::row(int index) const
{
    const Row r = rowAt(index);
    return r.given ? *r.given : index_.toStatRow(r.kept);
}

std::vector<StatRow> StatDocument::rows() const
{
    std::vector<StatRow> all;
    all.reserve(static_cast<std::size_t>(rowCount()));
    for (int i = 0; i < rowCount(); ++i)
        all.push_back(row(i));
    return all;
}

std::string_view StatDocument::text(int index, int part) const
{
    if (index < 0 || index >= rowCount() || part < 0)
        return {};
    const Row r = rowAt(index);
    if (!r.given)
        return part == 0 ? index_.caption(r.kept)
                         : index_.subItem(r.kept, static_cast<std::size_t>(part - 1));
    if (part == 0)
        return r.given->caption;
    const auto sub = static_cast<std::size_t>(part - 1);
    return sub < r.given->subItems.size() ? std::string_view(r.given->subItems[sub])
                                          : std::string_view();
}

bool StatDocument::addRow(const StatRow& row)
{
    return insertRow(rowCount(), row);
}

bool StatDocument::insertRow(int index, const StatRow& row)
{
    if (rowCount() >= MaxRows || index < 0 || index > rowCount())
        return false;
    undoStack_->push(
        new AddOrDeleteRowCommand(this, AddOrDeleteRowCommand::Step::Add, index, givenRow(row)));
    return true;
}

void StatDocument::replaceRow(int index, const StatRow& row)
{
    if (index < 0 || index >= rowCount())
        return;
    undoStack_->push(new ReplaceRowCommand(this, index, rowAt(index), givenRow(row)));
}

void StatDocument::deleteRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    undoStack_->push(
        new AddOrDeleteRowCommand(this, AddOrDeleteRowCommand::Step::Delete, index, rowAt(index)));
}

void StatDocument::clear()
{
    undoStack_->clear();
    snapshot_ = {};
    replaceAll({}, {});
    setFileName(QString());
}

StatDocument::Row StatDocument::givenRow(const StatRow& row)
{
    return {0, std::make_shared<const StatRow>(row)};
}

StatDocument::Row StatDocument::rowAt(int index) const
{
    const auto at = static_cast<std::size_t>(index);
    if (rowsLaidOut_)
        return rows_.at(at);
    if (at >= index_.rowCount())
        throw std::out_of_range("StatDocument: no such row");
    return {at, nullptr};
}

void StatDocument::layOutRows()
{
    if (rowsLaidOut_)
        return;
    rows_.resize(index_.rowCount());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].kept = i;
    rowsLaidOut_ = true;
}

void StatDocument::insertRowAt(int index, const Row& row)
{
    Q_EMIT rowAboutToChange();
    layOutRows();
    Q_EMIT rowAboutToBeInserted(index);
    rows_.insert(rows_.begin() + index, row);
    Q_EMIT rowInserted(index);
}

void StatDocument::setRowAt(int index, const Row& row)
{
    Q_EMIT rowAboutToChange();
    layOutRows();
    rows_[static_cast<std::size_t>(index)] = row;
    Q_EMIT rowChanged(index);
}

void StatDocument::removeRowAt(int index)
{
    Q_EMIT rowAboutToChange();
    layOutRows();
    Q_EMIT rowAboutToBeRemoved(index);
    rows_.erase(rows_.begin() + index);
    Q_EMIT rowRemoved(index);
}

void StatDocument::replaceAll(QByteArray bytes, ListIndex index)
{
    Q_EMIT aboutToReset();
    // Moving keeps the bytes where they are, so the index still views them.
    bytes_ = std::move(bytes);
    index_ = std::move(index);
    rows_ = {};
    rowsLaidOut_ = false;
    Q_EMIT wasReset();
}
