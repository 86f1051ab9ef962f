#pragma once

#include "platform/FileOutcome.h"
#include "platform/IndexedListFile.h"
#include "platform/StatFileStore.h"
#include "statfile/ListFile.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

class QUndoStack;

// The open statistics document: its file, its rows, its edits and their history.
//
// The rows change only through this class: a read replaces them all, and Add, Replace and
// Delete are steps of the undo history. The document counts as modified while the steps
// since the last read or save are not undone. Texts are the file's bytes (Windows-1251).
//
// The document keeps the file's bytes and an index of where each row starts: a row read from
// the file stays those bytes, shown from them and saved as them, and only a row that is added
// or replaced is held as a StatRow.
class StatDocument : public QObject
{
    Q_OBJECT

public:
    // The list file's count fields hold no more.
    static constexpr int MaxRows = 65535;

    explicit StatDocument(QObject* parent = nullptr);
    ~StatDocument() override;

    QString fileName() const; // empty: no document
    void setFileName(const QString& fileName);
    bool isModified() const;
    QUndoStack* undoStack() const;

    // Reads `fileName` in place of the rows, held with no sharing for the length of the read;
    // the history is cleared and the document clean. On failure nothing changes.
    FileOutcome load(const QString& fileName);

    // Takes `list`, a whole list file's bytes (as a journal keeps them), in place of the rows,
    // as read from the file `snapshot` tells of; false, changing nothing, when it is no list.
    bool loadList(QByteArray list, const FileSnapshot& snapshot);

    // Writes the rows to `fileName`, replacing what `replace` allows; the document's own file
    // is written as it was known when last read or written. A write that succeeds is the new
    // clean point; a list beyond the format is refused before anything is written.
    FileOutcome save(const QString& fileName,
                     StatFileStore::Replace replace = StatFileStore::Replace::OwnFile);

    // Whether `fileName` still stands as this document last read or wrote it.
    StatFileStore::DiskState diskState(const QString& fileName) const;
    // What the document knows of its file from the last read or write.
    const FileSnapshot& snapshot() const { return snapshot_; }
    // The rows as a list file holds them; TooLarge beyond the format.
    WriteResult listBytes() const;

    int rowCount() const;
    StatRow row(int index) const; // index in range
    std::vector<StatRow> rows() const;
    // Part `part` of row `index` as stored: 0 the caption, 1 on the sub-items; empty when
    // the row has no such part.
    std::string_view text(int index, int part) const;
    // Where row `index` (in range) is held, for readers that take its texts where they lie:
    // the row an edit gave, or, when there is none, row `kept` of listIndex().
    struct RowPlace
    {
        const StatRow* given = nullptr; // valid while the row stands
        std::size_t kept = 0;
    };
    RowPlace rowPlace(int index) const;
    // The index of the file last read, over its bytes.
    const ListIndex& listIndex() const { return file_.index(); }

    // The edits, each one step of the history.
    bool addRow(const StatRow& row); // false at MaxRows rows: nothing changes
    // Add, at `index` instead of the end; false at MaxRows rows or past the end.
    bool insertRow(int index, const StatRow& row);
    void replaceRow(int index, const StatRow& row);
    void deleteRow(int index);
    // No rows, no file, no history.
    void clear();

Q_SIGNALS:
    void fileNameChanged(const QString& fileName);
    void aboutToReset();
    void wasReset();
    // An edit, undo or redo is about to change a row: the rows still stand as before.
    void rowAboutToChange();
    void rowAboutToBeInserted(int index);
    void rowInserted(int index);
    void rowAboutToBeRemoved(int index);
    void rowRemoved(int index);
    void rowChanged(int index);
    // Undo or redo has applied a step; `index` is the row it concerns (-1: none is left).
    void historyStepApplied(int index);

private:
    // The steps of the history; they live in the document's source file.
    class AddOrDeleteStep;
    class ReplaceStep;

    // One row: row `kept` of the file's index, or the row given by an edit.
    struct Row
    {
        std::size_t kept = 0;
        std::shared_ptr<const StatRow> given;
    };
    static Row givenRow(const StatRow& row);
    Row rowAt(int index) const; // index in range
    // Row `index` until the first edit is row `index` of the file: nothing per row is kept
    // for that, so reading a file costs no more than its bytes and the index. The first edit
    // lays the rows out.
    void layOutRows();

    void insertRowAt(int index, const Row& row);
    void setRowAt(int index, const Row& row);
    void removeRowAt(int index);
    // The rows are then the file's, in its order.
    void replaceAll(IndexedListFile file);

    QString fileName_;
    IndexedListFile file_;
    std::vector<Row> rows_; // while rowsLaidOut_
    bool rowsLaidOut_ = false;
    FileSnapshot snapshot_;
    QUndoStack* undoStack_;
};
