#include "controls/SmartListView.h"

#include "controls/StatRowModel.h"
#include "document/StatDocument.h"
#include "platform/FileMessages.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <utility>

namespace {

const int columnWidths[StatRowModel::ColumnCount] = {130, 90, 130, 55, 76};

} // namespace

TSmartListView::TSmartListView(StatDocument* document, QWidget* parent)
    : QTableView(parent), document_(document), model_(new StatRowModel(document, this)),
      msg1_(FileMessages::defaultMsg1()), msg2_(FileMessages::defaultMsg2())
{
    setModel(model_);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        ++selectionEvents_;
        followCurrentRow();
        Q_EMIT selectItem();
    });
    // A reset clears the selection without a selection signal; it still ends a selection.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { selectedBeforeReset_ = currentRow() >= 0; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        followCurrentRow();
        if (std::exchange(selectedBeforeReset_, false)) {
            ++selectionEvents_;
            Q_EMIT selectItem();
        }
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TSmartListView::followCurrentRow);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TSmartListView::followCurrentRow);

    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);

    // Every row is one line high: with fixed sections the view never measures
    // rows, which keeps a full list of 65535 rows quick.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < StatRowModel::ColumnCount; ++column)
        header->resizeSection(column, columnWidths[column]);

    // The selected row stays as visible without the focus as with it.
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);
}

TSmartListView::~TSmartListView() = default;

StatDocument* TSmartListView::document() const
{
    return document_;
}

QString TSmartListView::Msg1() const
{
    return msg1_;
}

void TSmartListView::setMsg1(const QString& text)
{
    msg1_ = text;
}

QString TSmartListView::Msg2() const
{
    return msg2_;
}

void TSmartListView::setMsg2(const QString& text)
{
    msg2_ = text;
}

FileOutcome TSmartListView::LoadFromFile(const QString& fileName)
{
    return document_->load(fileName);
}

FileOutcome TSmartListView::SaveToFile(const QString& fileName)
{
    return document_->save(fileName);
}

int TSmartListView::rowCount() const
{
    return document_->rowCount();
}

void TSmartListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Qt would move the selection to a neighbour of a removed current row;
    // the list leaves none selected and lets the caller choose.
    const int selected = currentRow();
    if (selected >= start && selected <= end)
        selectionModel()->clearSelection();
    const int current = selectionModel()->currentIndex().row();
    if (current >= start && current <= end)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void TSmartListView::followCurrentRow()
{
    const int row = currentRow();
    if (row == lastCurrentRow_)
        return;
    lastCurrentRow_ = row;
    Q_EMIT currentRowChanged(row);
}

int TSmartListView::currentRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool TSmartListView::setCurrentRow(int index)
{
    const int eventsBefore = selectionEvents_;
    if (index < 0 || index >= rowCount()) {
        selectionModel()->clear();
    } else {
        const QModelIndex at = model_->index(index, 0);
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
        scrollTo(at);
    }
    return selectionEvents_ != eventsBefore;
}

QString TSmartListView::columnCaption(int column) const
{
    return StatRowModel::columnCaption(column - 1);
}
