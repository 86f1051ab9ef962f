#pragma once

#include "journal/JournalRecords.h"
#include "journal/JournalTrack.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class JournalFile;
class QUndoCommand;
class QUndoStack;
class StatDocument;

// Keeps the journal of a document's unsaved edits. From the first edit after the document was
// clean, every move of its undo history is appended to the journal before the edit returns:
// first the base (the file's name, what the document knew of the file, and its rows as they
// stood clean), then each edit, undo and redo. The journal goes once the document is clean
// again (saved, or undone back to where it was clean), read anew or closed, or when the user
// gives the edits up; it stays when the program ends any other way.
class DocumentJournal : public QObject
{
    Q_OBJECT

public:
    explicit DocumentJournal(StatDocument* document, QObject* parent = nullptr);
    ~DocumentJournal() override; // the journal stays

    // The journal being written; empty while there is none.
    QString path() const;
    // The user gives the edits up (the window closes without saving them): the journal goes.
    void discard();

Q_SIGNALS:
    // The journal could not be started or written, and the edits go on without it until the
    // document is clean again. A folder that fails its checks is told once in all.
    void failed(const QString& message);

private:
    void rowAboutToChange();
    void rowChange(JournalStepKind kind, int index);
    void historyMoved(int index);
    void cleanChanged(bool clean);
    void documentGone();

    // A new journal whose base is the document as it stands.
    void start();
    void append(const JournalStep& step);
    // The journal's file goes, and so does its track.
    void end();
    void fail(const QString& message);

    // The commands of the undo history, each with a number no other command ever gets.
    struct Command
    {
        const QUndoCommand* command;
        std::uint64_t serial;
    };

    StatDocument* document_;
    QUndoStack* history_; // the document's
    std::unique_ptr<JournalFile> file_;
    JournalTrack track_;
    std::vector<Command> commands_;
    int historyIndex_ = 0;
    std::uint64_t nextSerial_ = 0;
    // The rows changed since the history last moved: one for each of its steps.
    std::vector<JournalStep> changes_;
    // A journal that failed part-way: it stays for a recovery until the edits are given up.
    QString leftBehind_;
    bool refused_ = false;       // not journaled until the document is clean again
    bool folderRefused_ = false; // told already
};
