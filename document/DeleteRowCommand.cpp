#include "document/DeleteRowCommand.h"

#include "document/StatDocument.h"

#include <QString>

using namespace Qt::StringLiterals;

DeleteRowCommand::DeleteRowCommand(StatDocument* document, int index, const StatRow& row)
    : QUndoCommand(u"удаление строки"_s), document_(document), index_(index), row_(row)
{}

void DeleteRowCommand::undo()
{
    document_->insertRowAt(index_, row_);
    Q_EMIT document_->historyStepApplied(index_);
}

void DeleteRowCommand::redo()
{
    document_->removeRowAt(index_);
    const int count = document_->rowCount();
    if (done_)
        Q_EMIT document_->historyStepApplied(index_ < count ? index_ : count - 1);
    done_ = true;
}
