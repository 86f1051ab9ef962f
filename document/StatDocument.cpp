#include "document/StatDocument.h"

#include "document/AddRowCommand.h"
#include "document/DeleteRowCommand.h"
#include "document/ReplaceRowCommand.h"
#include "statfile/ListFileFormat.h"

#include <QUndoStack>
#include <new>
#include <utility>

StatDocument::StatDocument(QObject* parent) : QObject(parent), undoStack_(new QUndoStack(this))
{
    connect(undoStack_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { Q_EMIT modifiedChanged(!clean); });
}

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
    StatFileStore::Outcome read = StatFileStore::read(fileName, ListFileFormat::Signature, bytes);
    if (!read.ok())
        return read;
    ReadResult result;
    try {
        result = ReadListFile(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::bad_alloc&) {
        return {StatFileStore::Failure::ReadFailed, read.path, qt_error_string(ENOMEM), {}};
    }
    // A file cut short is as little a statistics file as one without the signature.
    if (result.error != ListFileError::None)
        return {StatFileStore::Failure::NotSigned, read.path, {}, {}};
    bytes = QByteArray();
    undoStack_->clear();
    snapshot_ = read.snapshot;
    replaceAll(std::move(result.rows));
    return read;
}

StatDocument::SaveResult StatDocument::save(const QString& fileName)
{
    const WriteResult bytes = WriteListFile(rows_);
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
    return static_cast<int>(rows_.size());
}

StatRow StatDocument::row(int index) const
{
    return rows_.at(static_cast<std::size_t>(index));
}

std::vector<StatRow> StatDocument::rows() const
{
    return rows_;
}

std::string_view StatDocument::text(int index, int part) const
{
    if (index < 0 || index >= rowCount() || part < 0)
        return {};
    const StatRow& r = rows_[static_cast<std::size_t>(index)];
    if (part == 0)
        return r.caption;
    const auto sub = static_cast<std::size_t>(part - 1);
    return sub < r.subItems.size() ? std::string_view(r.subItems[sub]) : std::string_view();
}

bool StatDocument::addRow(const StatRow& row)
{
    if (rowCount() >= MaxRows)
        return false;
    undoStack_->push(new AddRowCommand(this, rowCount(), row));
    return true;
}

void StatDocument::replaceRow(int index, const StatRow& row)
{
    if (index < 0 || index >= rowCount())
        return;
    undoStack_->push(
        new ReplaceRowCommand(this, index, rows_[static_cast<std::size_t>(index)], row));
}

void StatDocument::deleteRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    undoStack_->push(new DeleteRowCommand(this, index, rows_[static_cast<std::size_t>(index)]));
}

void StatDocument::clear()
{
    undoStack_->clear();
    snapshot_ = {};
    replaceAll({});
    setFileName(QString());
}

void StatDocument::insertRowAt(int index, const StatRow& row)
{
    Q_EMIT rowAboutToBeInserted(index);
    rows_.insert(rows_.begin() + index, row);
    Q_EMIT rowInserted(index);
}

void StatDocument::setRowAt(int index, const StatRow& row)
{
    rows_[static_cast<std::size_t>(index)] = row;
    Q_EMIT rowChanged(index);
}

void StatDocument::removeRowAt(int index)
{
    Q_EMIT rowAboutToBeRemoved(index);
    rows_.erase(rows_.begin() + index);
    Q_EMIT rowRemoved(index);
}

void StatDocument::replaceAll(std::vector<StatRow> rows)
{
    Q_EMIT aboutToReset();
    rows_ = std::move(rows);
    Q_EMIT wasReset();
}
