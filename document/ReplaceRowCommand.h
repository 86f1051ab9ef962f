#pragma once

#include "statfile/ListFile.h"

#include <QUndoCommand>

class StatDocument;

// Replace: the row at `index` overwritten in place.
class ReplaceRowCommand : public QUndoCommand
{
public:
    ReplaceRowCommand(StatDocument* document, int index, const StatRow& before,
                      const StatRow& after);

    void undo() override;
    void redo() override;

private:
    StatDocument* document_;
    int index_;
    StatRow before_;
    StatRow after_;
    bool done_ = false; // the first redo is the edit itself, not a step of the history
};
