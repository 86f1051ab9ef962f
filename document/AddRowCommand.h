#pragma once

#include "statfile/ListFile.h"

#include <QUndoCommand>

class StatDocument;

// Add: a new row at `index` (the end of the list when it was made).
class AddRowCommand : public QUndoCommand
{
public:
    AddRowCommand(StatDocument* document, int index, const StatRow& row);

    void undo() override;
    void redo() override;

private:
    StatDocument* document_;
    int index_;
    StatRow row_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};
