#include "document/AddOrDeleteRowCommand.h"

#include <QString>

using namespace Qt::StringLiterals;

AddOrDeleteRowCommand::AddOrDeleteRowCommand(StatDocument* document, Step step, int index,
                                             const StatDocument::Row& row)
    : QUndoCommand(step == Step::Add ? u"добавление строки"_s : u"удаление строки"_s),
      document_(document), step_(step), index_(index), row_(row)
{}

void AddOrDeleteRowCommand::undo()
{
    if (step_ == Step::Add)
        remove(true);
    else
        insert(true);
}

void AddOrDeleteRowCommand::redo()
{
    if (step_ == Step::Add)
        insert(done_);
    else
        remove(done_);
    done_ = true;
}

void AddOrDeleteRowCommand::insert(bool report)
{
    document_->insertRowAt(index_, row_);
    if (report)
        Q_EMIT document_->historyStepApplied(index_);
}

void AddOrDeleteRowCommand::remove(bool report)
{
    document_->removeRowAt(index_);
    // The row that follows takes its place; after the last row, the new last row.
    const int count = document_->rowCount();
    if (report)
        Q_EMIT document_->historyStepApplied(index_ < count ? index_ : count - 1);
}
