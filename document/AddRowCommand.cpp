#include "document/AddRowCommand.h"

#include "document/StatDocument.h"

#include <QString>

using namespace Qt::StringLiterals;

AddRowCommand::AddRowCommand(StatDocument* document, int index, const StatRow& row)
    : QUndoCommand(u"добавление строки"_s), document_(document), index_(index), row_(row)
{}

void AddRowCommand::undo()
{
    document_->removeRowAt(index_);
    const int count = document_->rowCount();
    Q_EMIT document_->historyStepApplied(index_ < count ? index_ : count - 1);
}

void AddRowCommand::redo()
{
    document_->insertRowAt(index_, row_);
    if (done_)
        Q_EMIT document_->historyStepApplied(index_);
    done_ = true;
}
