#pragma once

#include "document/StatDocument.h"

#include <QUndoCommand>

// Replace: the row at `index` overwritten in place.
class ReplaceRowCommand : public QUndoCommand
{
public:
    ReplaceRowCommand(StatDocument* document, int index, const StatDocument::Row& before,
                      const StatDocument::Row& after);

    void undo() override;
    void redo() override;

private:
    StatDocument* document_;
    int index_;
    StatDocument::Row before_;
    StatDocument::Row after_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};
