#pragma once

#include "statfile/ListFile.h"

#include <QUndoCommand>

class StatDocument;

// Delete: the row at `index` removed.
class DeleteRowCommand : public QUndoCommand
{
public:
    DeleteRowCommand(StatDocument* document, int index, const StatRow& row);

    void undo() override;
    void redo() override;

private:
    StatDocument* document_;
    int index_;
    StatRow row_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};
