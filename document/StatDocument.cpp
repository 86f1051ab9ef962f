#include "document/StatDocument.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

// Add and Delete, which are each other's undo: the row at `index` comes into the list or
// goes out of it.
class StatDocument::AddOrDeleteStep : public QUndoCommand
{
public:
    enum class Kind
    {
        Add,   // a new row at `index`
        Delete // the row at `index` removed
    };

    AddOrDeleteStep(StatDocument* document, Kind kind, int index, const Row& row)
        : QUndoCommand(kind == Kind::Add ? StatDocument::tr("добавление строки")
                                         : StatDocument::tr("удаление строки")),
          document_(document), kind_(kind), index_(index), row_(row)
    {}

    void undo() override
    {
        if (kind_ == Kind::Add)
            remove(true);
        else
            insert(true);
    }

    void redo() override
    {
        if (kind_ == Kind::Add)
            insert(done_);
        else
            remove(done_);
        done_ = true;
    }

private:
    void insert(bool report)
    {
        document_->insertRowAt(index_, row_);
        if (report)
            Q_EMIT document_->historyStepApplied(index_);
    }

    void remove(bool report)
    {
        document_->removeRowAt(index_);
        // The row that follows takes its place; after the last row, the new last row.
        const int count = document_->rowCount();
        if (report)
            Q_EMIT document_->historyStepApplied(index_ < count ? index_ : count - 1);
    }

    StatDocument* document_;
    Kind kind_;
    int index_;
    Row row_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};

// Replace: the row at `index` overwritten in place.
class StatDocument::ReplaceStep : public QUndoCommand
{
public:
    ReplaceStep(StatDocument* document, int index, const Row& before, const Row& after)
        : QUndoCommand(StatDocument::tr("замену строки")), document_(document), index_(index),
          before_(before), after_(after)
    {}

    void undo() override
    {
        document_->setRowAt(index_, before_);
        Q_EMIT document_->historyStepApplied(index_);
    }

    void redo() override
    {
        document_->setRowAt(index_, after_);
        if (done_)
            Q_EMIT document_->historyStepApplied(index_);
        done_ = true;
    }

private:
    StatDocument* document_;
    int index_;
    Row before_;
    Row after_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};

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

FileOutcome StatDocument::load(const QString& fileName)
{
    StatFileStore::ListRead read =
        StatFileStore::readList(fileName, StatFileStore::ReadMode::HeldAlone);
    if (!read.outcome.ok())
        return read.outcome;
    undoStack_->clear();
    snapshot_ = read.outcome.snapshot;
    replaceAll(std::move(read.file));
    return read.outcome;
}

bool StatDocument::loadList(QByteArray list, const FileSnapshot& snapshot)
{
    ListIndexResult indexed = ReadListIndex(std::string_view(list.constData(), list.size()));
    if (indexed.error != ListFileError::None)
        return false;
    undoStack_->clear();
    snapshot_ = snapshot;
    replaceAll(IndexedListFile(std::move(list), std::move(indexed.index)));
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
    return WriteListFile(listIndex(), sources);
}

FileOutcome StatDocument::save(const QString& fileName, StatFileStore::Replace replace)
{
    const WriteResult bytes = listBytes();
    if (bytes.error != ListFileError::None)
        return {FileFailure::BeyondFormat, QFileInfo(fileName).absoluteFilePath(), 0, {}, {}};
    // Only the document's own file is known: another is written as the policy has it.
    const FileSnapshot known =
        replace == StatFileStore::Replace::OwnFile ? snapshot_ : FileSnapshot();
    FileOutcome written = StatFileStore::write(fileName, bytes.bytes, {replace, known});
    if (written.ok()) {
        snapshot_ = written.snapshot;
        undoStack_->setClean();
    }
    return written;
}

StatFileStore::DiskState StatDocument::diskState(const QString& fileName) const
{
    return StatFileStore::diskState(fileName, snapshot_);
}

int StatDocument::rowCount() const
{
    return static_cast<int>(rowsLaidOut_ ? rows_.size() : listIndex().rowCount());
}

StatRow StatDocument::row(int index) const
{
    const Row r = rowAt(index);
    return r.given ? *r.given : listIndex().toStatRow(r.kept);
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
        return part == 0 ? listIndex().caption(r.kept)
                         : listIndex().subItem(r.kept, static_cast<std::size_t>(part - 1));
    if (part == 0)
        return r.given->caption;
    const auto sub = static_cast<std::size_t>(part - 1);
    return sub < r.given->subItems.size() ? std::string_view(r.given->subItems[sub])
                                          : std::string_view();
}

StatDocument::RowPlace StatDocument::rowPlace(int index) const
{
    if (!rowsLaidOut_)
        return {nullptr, rowAt(index).kept};
    const Row& r = rows_.at(static_cast<std::size_t>(index));
    return {r.given.get(), r.kept};
}

bool StatDocument::addRow(const StatRow& row)
{
    return insertRow(rowCount(), row);
}

bool StatDocument::insertRow(int index, const StatRow& row)
{
    if (rowCount() >= MaxRows || index < 0 || index > rowCount())
        return false;
    undoStack_->push(new AddOrDeleteStep(this, AddOrDeleteStep::Kind::Add, index, givenRow(row)));
    return true;
}

void StatDocument::replaceRow(int index, const StatRow& row)
{
    if (index < 0 || index >= rowCount())
        return;
    undoStack_->push(new ReplaceStep(this, index, rowAt(index), givenRow(row)));
}

void StatDocument::deleteRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    undoStack_->push(new AddOrDeleteStep(this, AddOrDeleteStep::Kind::Delete, index, rowAt(index)));
}

void StatDocument::clear()
{
    undoStack_->clear();
    snapshot_ = {};
    replaceAll({});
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
    if (at >= listIndex().rowCount())
        throw std::out_of_range("StatDocument: no such row");
    return {at, nullptr};
}

void StatDocument::layOutRows()
{
    if (rowsLaidOut_)
        return;
    rows_.resize(listIndex().rowCount());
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

void StatDocument::replaceAll(IndexedListFile file)
{
    Q_EMIT aboutToReset();
    file_ = std::move(file);
    rows_ = {};
    rowsLaidOut_ = false;
    Q_EMIT wasReset();
}
