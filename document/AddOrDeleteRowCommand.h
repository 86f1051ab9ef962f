#pragma once

#include "document/StatDocument.h"

#include <QUndoCommand>

// Add and Delete, which are each other's undo: the row at `index` comes into the list or
// goes out of it.
class AddOrDeleteRowCommand : public QUndoCommand
{
public:
    enum class Step
    {
        Add,   // a new row at `index`
        Delete // the row at `index` removed
    };

    AddOrDeleteRowCommand(StatDocument* document, Step step, int index,
                          const StatDocument::Row& row);

    void undo() override;
    void redo() override;

private:
    void insert(bool report);
    void remove(bool report);

    StatDocument* document_;
    Step step_;
    int index_;
    StatDocument::Row row_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};
