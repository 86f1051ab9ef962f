#include "controls/SmartListView.h"

#include "controls/StatRowModel.h"
#include "document/StatDocument.h"
#include "platform/FileErrorText.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <utility>

namespace {

const int columnWidths[StatRowModel::ColumnCount] = {130, 90, 130, 55, 76};

// A message format with one "%s"; "%%" stands for "%".
QString formatMessage(const QString& format, const QString& name)
{
    QString result;
    result.reserve(format.size() + name.size());
    bool placed = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size()) {
            const QChar next = format[i + 1];
            if (next == u'%') {
                result.append(u'%');
                ++i;
                continue;
            }
            if (next == u's' && !placed) {
                result.append(name);
                placed = true;
                ++i;
                continue;
            }
        }
        result.append(format[i]);
    }
    return result;
}

// Paths in the messages as the system writes them.
ListError cannotOpen(const QString& path, const QString& reason)
{
    return {FileErrorText::cannotOpen(QDir::toNativeSeparators(path), reason)};
}

ListError cannotCreate(const QString& path, const QString& reason)
{
    return {FileErrorText::cannotCreate(QDir::toNativeSeparators(path), reason)};
}

ListError cannotRead(const QString& path, const QString& reason)
{
    return {FileErrorText::cannotRead(QDir::toNativeSeparators(path), reason)};
}

ListError cannotWrite(const QString& path, const QString& reason)
{
    return {
        QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

TSmartListView::TSmartListView(QWidget* parent) : TSmartListView(nullptr, parent) {}

TSmartListView::TSmartListView(StatDocument* document, QWidget* parent)
    : QTableView(parent), msg1_(defaultMsg1()), msg2_(defaultMsg2())
{
    setDocument(document ? document : new StatDocument(this));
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

void TSmartListView::setDocument(StatDocument* document)
{
    if (document == nullptr || document == document_)
        return;
    QItemSelectionModel* oldSelection = selectionModel();
    StatRowModel* oldModel = model_;
    document_ = document;
    model_ = new StatRowModel(document, this);
    setModel(model_);
    delete oldSelection;
    delete oldModel;

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        ++selectionEvents_;
        Q_EMIT selectItem();
    });
    // A reset clears the selection without a selection signal; it still ends a selection.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { selectedBeforeReset_ = currentRow() >= 0; });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (std::exchange(selectedBeforeReset_, false)) {
            ++selectionEvents_;
            Q_EMIT selectItem();
        }
    });
}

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

QString TSmartListView::shortName(const QString& fileName)
{
    return fileName.mid(fileName.lastIndexOf(u'/') + 1);
}

QString TSmartListView::defaultMsg1()
{
    return QStringLiteral("File \"%s\" does not exist!");
}

QString TSmartListView::defaultMsg2()
{
    return QStringLiteral("\"%s\" is not a ListView file!");
}

std::optional<ListError> TSmartListView::LoadFromFile(const QString& fileName)
{
    return loadFailure(document_->load(fileName), fileName, msg1_, msg2_);
}

std::optional<ListError> TSmartListView::SaveToFile(const QString& fileName)
{
    return saveFailure(document_->save(fileName), fileName);
}

std::optional<ListError> TSmartListView::loadFailure(const StatFileStore::Outcome& loaded,
                                                     const QString& fileName, const QString& msg1,
                                                     const QString& msg2)
{
    switch (loaded.failure) {
    case StatFileStore::Failure::None:
        return std::nullopt;
    case StatFileStore::Failure::Missing:
        return ListError{formatMessage(msg1, shortName(fileName))};
    case StatFileStore::Failure::NotSigned:
        // A wrong signature or a file cut short: either way not a statistics file.
        return ListError{formatMessage(msg2, shortName(fileName))};
    case StatFileStore::Failure::ReadFailed:
        return cannotRead(loaded.path, loaded.reason);
    default:
        return cannotOpen(loaded.path, loaded.reason);
    }
}

std::optional<ListError> TSmartListView::saveFailure(const StatDocument::SaveResult& saved,
                                                     const QString& fileName)
{
    if (saved.beyondFormat) {
        return ListError{
            QString::fromUtf8("Файл \"%1\" не сохранён: в файле статистики помещается не более "
                              "65535 строк, 65535 полей в строке и 65535 байт в поле.")
                .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()))};
    }
    switch (saved.written.failure) {
    case StatFileStore::Failure::None:
        return std::nullopt;
    case StatFileStore::Failure::WriteFailed:
        return cannotWrite(saved.written.path, saved.written.reason);
    default:
        return cannotCreate(saved.written.path, saved.written.reason);
    }
}

int TSmartListView::rowCount() const
{
    return document_->rowCount();
}

StatRow TSmartListView::row(int index) const
{
    return document_->row(index);
}

std::vector<StatRow> TSmartListView::rows() const
{
    return document_->rows();
}

void TSmartListView::appendRow(const StatRow& row)
{
    document_->addRow(row);
}

void TSmartListView::setRow(int index, const StatRow& row)
{
    document_->replaceRow(index, row);
}

void TSmartListView::removeRow(int index)
{
    document_->deleteRow(index);
}

void TSmartListView::clearRows()
{
    document_->clear();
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

QString TSmartListView::cellText(int row, int column) const
{
    return model_->cellText(row, column - 1);
}
