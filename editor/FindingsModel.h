#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <string>
#include <vector>

class StatDocument;

// The row check's findings over a document's rows as they stand, unsaved edits included: one
// line a finding, in row order and worded as ledgerix-cli check prints them ("строка 3: …").
// It follows every change of the rows, checking again only the row an edit touched.
class FindingsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit FindingsModel(const StatDocument* document, QObject* parent = nullptr);
    ~FindingsModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The document row (from 0) that line `line` is about.
    int documentRow(int line) const;
    // The first line about `row` or a later row; rowCount() when there is none.
    int firstLineFrom(int row) const;

private:
    struct Line
    {
        int row = 0;      // document row, from 0
        std::string text; // UTF-8, without the row
    };

    std::vector<Line> check(int row) const;
    void readAll();
    // The lines of the rows from `row` on move by `by` rows.
    void renumberFrom(int row, int by);
    void insertLinesOf(int row);
    void removeLinesOf(int row);

    QPointer<const StatDocument> document_;
    std::vector<Line> lines_;
};
