#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringDecoder>
#include <optional>
#include <string_view>

class StatDocument;

// The rows of a statistics document as a five-column table: the caption, then
// sub-items 1 to 4. The document keeps the file's bytes (Windows-1251); texts
// are decoded only when a cell is shown. A row with fewer sub-items shows empty
// cells; sub-items beyond the fourth are kept but not shown.
class StatRowModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 5;

    explicit StatRowModel(StatDocument* document, QObject* parent = nullptr);
    ~StatRowModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text of a cell as shown; column from 0.
    QString cellText(int row, int column) const;
    static QString columnCaption(int column); // column from 0
    static Qt::Alignment columnAlignment(int column);

    // Windows-1251 bytes as shown. A byte the code page leaves unmapped (0x98)
    // and control characters show as U+FFFD, so nothing invisible hides in a cell.
    QString decode(std::string_view bytes) const;

private:
    QPointer<StatDocument> document_;
    // Made when the first text outside ASCII is shown: opening the code page costs more
    // than the first paint of a list of dates and numbers.
    mutable std::optional<QStringDecoder> decoder_;
};
