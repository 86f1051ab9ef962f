#include "editor/FindingsModel.h"

#include "document/StatDocument.h"
#include "language/CoreMessages.h"
#include "ledger/RowCheck.h"
#include "ledger/RowLine.h"

#include <algorithm>
#include <iterator>

FindingsModel::FindingsModel(const StatDocument* document, QObject* parent)
    : QAbstractListModel(parent), document_(document)
{
    connect(document, &StatDocument::aboutToReset, this, &FindingsModel::beginResetModel);
    connect(document, &StatDocument::wasReset, this, [this] {
        readAll();
        endResetModel();
    });
    connect(document, &StatDocument::rowInserted, this, [this](int row) {
        renumberFrom(row, 1);
        insertLinesOf(row);
    });
    connect(document, &StatDocument::rowRemoved, this, [this](int row) {
        removeLinesOf(row);
        renumberFrom(row + 1, -1);
    });
    connect(document, &StatDocument::rowChanged, this, [this](int row) {
        removeLinesOf(row);
        insertLinesOf(row);
    });
    readAll();
}

FindingsModel::~FindingsModel() = default;

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const Line& line = lines_[static_cast<std::size_t>(index.row())];
    return CoreMessages::text(rowLineText(static_cast<std::size_t>(line.row) + 1, line.text));
}

int FindingsModel::documentRow(int line) const
{
    return line >= 0 && line < rowCount() ? lines_[static_cast<std::size_t>(line)].row : -1;
}

int FindingsModel::firstLineFrom(int row) const
{
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), row,
                                     [](const Line& line, int r) { return line.row < r; });
    return static_cast<int>(at - lines_.begin());
}

std::vector<FindingsModel::Line> FindingsModel::check(int row) const
{
    std::vector<Line> found;
    const RowReading reading = readRow(document_->row(row), static_cast<std::size_t>(row) + 1);
    for (const RowFinding& finding : reading.findings)
        found.push_back({row, finding.text});
    return found;
}

void FindingsModel::readAll()
{
    lines_.clear();
    if (!document_)
        return;
    for (int row = 0; row < document_->rowCount(); ++row) {
        std::vector<Line> found = check(row);
        std::move(found.begin(), found.end(), std::back_inserter(lines_));
    }
}

void FindingsModel::renumberFrom(int row, int by)
{
    const int first = firstLineFrom(row);
    for (auto line = lines_.begin() + first; line != lines_.end(); ++line)
        line->row += by;
    if (first < rowCount())
        Q_EMIT dataChanged(index(first), index(rowCount() - 1));
}

void FindingsModel::insertLinesOf(int row)
{
    std::vector<Line> found = check(row);
    if (found.empty())
        return;
    const int first = firstLineFrom(row);
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(found.size()) - 1);
    lines_.insert(lines_.begin() + first, std::make_move_iterator(found.begin()),
                  std::make_move_iterator(found.end()));
    endInsertRows();
}

void FindingsModel::removeLinesOf(int row)
{
    const int first = firstLineFrom(row);
    const int end = firstLineFrom(row + 1);
    if (first == end)
        return;
    beginRemoveRows(QModelIndex(), first, end - 1);
    lines_.erase(lines_.begin() + first, lines_.begin() + end);
    endRemoveRows();
}
