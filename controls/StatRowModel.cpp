#include "controls/StatRowModel.h"

#include "document/StatDocument.h"
#include "language/CoreMessages.h"
#include "rules/Messages.h"

#include <algorithm>
#include <utility>

namespace {

struct Column
{
    const char* caption; // UTF-8
    Qt::Alignment alignment;
};

const Column columns[StatRowModel::ColumnCount] = {
    {ConnectCaption, Qt::AlignLeft | Qt::AlignVCenter},
    {TimeOnlineCaption, Qt::AlignCenter},
    {DisconnectCaption, Qt::AlignCenter},
    {PaymentCaption, Qt::AlignCenter},
    {TrafficCaption, Qt::AlignCenter},
};

bool validColumn(int column)
{
    return column >= 0 && column < StatRowModel::ColumnCount;
}

} // namespace

StatRowModel::StatRowModel(StatDocument* document, QObject* parent)
    : QAbstractTableModel(parent), document_(document)
{
    // The document tells before and after each change, as the model must tell its views.
    connect(document, &StatDocument::aboutToReset, this, &StatRowModel::beginResetModel);
    connect(document, &StatDocument::wasReset, this, &StatRowModel::endResetModel);
    connect(document, &StatDocument::rowAboutToBeInserted, this,
            [this](int index) { beginInsertRows(QModelIndex(), index, index); });
    connect(document, &StatDocument::rowInserted, this, &StatRowModel::endInsertRows);
    connect(document, &StatDocument::rowAboutToBeRemoved, this,
            [this](int index) { beginRemoveRows(QModelIndex(), index, index); });
    connect(document, &StatDocument::rowRemoved, this, &StatRowModel::endRemoveRows);
    connect(document, &StatDocument::rowChanged, this, [this](int index) {
        Q_EMIT dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
    });
}

StatRowModel::~StatRowModel() = default;

int StatRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !document_ ? 0 : document_->rowCount();
}

int StatRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || !validColumn(index.column()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(index.column()));
    default:
        return {};
    }
}

QVariant StatRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !validColumn(section))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return columnCaption(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columnAlignment(section));
    default:
        return {};
    }
}

Qt::ItemFlags StatRowModel::flags(const QModelIndex& index) const
{
    // Never editable in place: rows change only through the editor's fields.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString StatRowModel::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || !validColumn(column))
        return {};
    return decode(document_->text(row, column));
}

QString StatRowModel::columnCaption(int column)
{
    return validColumn(column) ? CoreMessages::ruleText(columns[column].caption) : QString();
}

Qt::Alignment StatRowModel::columnAlignment(int column)
{
    return validColumn(column) ? columns[column].alignment : Qt::AlignLeft | Qt::AlignVCenter;
}

QString StatRowModel::decode(std::string_view bytes) const
{
    QString text;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) < 0x80;
    });
    if (!ascii && !decoder_)
        decoder_.emplace("windows-1251");
    if (ascii) {
        // The code page's lower half is ASCII.
        text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } else if (decoder_->isValid()) {
        decoder_->resetState();
        text = decoder_->decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // Unmapped bytes already came out as U+FFFD when hasError() is set.
    } else {
        // No converter for the code page: ASCII as it is, the rest unknown.
        text.reserve(static_cast<qsizetype>(bytes.size()));
        for (char byte : bytes) {
            const auto b = static_cast<unsigned char>(byte);
            text.append(b < 0x80 ? QChar(char16_t(b)) : QChar(QChar::ReplacementCharacter));
        }
    }
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    return text;
}
