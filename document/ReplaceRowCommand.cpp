#include "document/ReplaceRowCommand.h"

#include "document/StatDocument.h"

#include <QString>

using namespace Qt::StringLiterals;

ReplaceRowCommand::ReplaceRowCommand(StatDocument* document, int index,
                                     const StatDocument::Row& before,
                                     const StatDocument::Row& after)
    : QUndoCommand(u"замену строки"_s), document_(document), index_(index), before_(before),
      after_(after)
{}

void ReplaceRowCommand::undo()
{
    document_->setRowAt(index_, before_);
    Q_EMIT document_->historyStepApplied(index_);
}

void ReplaceRowCommand::redo()
{
    document_->setRowAt(index_, after_);
    if (done_)
        Q_EMIT document_->historyStepApplied(index_);
    done_ = true;
}
