#pragma once

#include "document/StatDocument.h"

#include <QUndoCommand>

// Delete: the row at `index` removed.
class DeleteRowCommand : public QUndoCommand
{
public:
    DeleteRowCommand(StatDocument* document, int index, const StatDocument::Row& row);

    void undo() override;
    void redo() override;

private:
    StatDocument* document_;
    int index_;
    StatDocument::Row row_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};
