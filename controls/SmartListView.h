#pragma once

#include "statfile/ListFile.h"

#include <QString>
#include <QTableView>
#include <optional>

class StatRowModel;

// Why a load or save failed; the message is ready to show in the error box.
struct ListError
{
    QString message;
};

// The statistics list: a report-style view over the rows of a list file.
// Rows hold the file's bytes (Windows-1251); they are decoded only for display.
//
// The list sets up its own five columns (captions, widths and alignments of
// the connection table); nobody needs to set headers. Grid lines, one whole
// row selected at most, no editing in place, no sorting, and the selection
// stays visible when the list loses the focus.
class TSmartListView : public QTableView
{
    Q_OBJECT

public:
    explicit TSmartListView(QWidget* parent = nullptr);
    ~TSmartListView() override;

    QString Msg1() const; // "%s": the short name of a file that does not exist
    void setMsg1(const QString& text);
    QString Msg2() const; // "%s": the short name of a file without the signature
    void setMsg2(const QString& text);

    // On failure the rows are as they were and the file on disk is untouched.
    // The file is held with no sharing for the length of the call. Loading
    // selects no row (and raises selectItem when it ends a selection).
    std::optional<ListError> LoadFromFile(const QString& fileName);
    std::optional<ListError> SaveToFile(const QString& fileName) const;

    int rowCount() const;
    const StatRow& row(int index) const; // index must be in range
    const std::vector<StatRow>& rows() const;
    void appendRow(const StatRow& row);
    void setRow(int index, const StatRow& row); // out of range: ignored
    void removeRow(int index); // out of range: ignored; removing the selected row selects none
    void clearRows();

    int currentRow() const;                      // -1 when no row is selected
    void setCurrentRow(int index);               // -1 clears the selection; raises selectItem
    QString columnCaption(int column) const;     // column from 1
    QString cellText(int row, int column) const; // as shown; row from 0, column from 1

    // The file's name without its folder, as the messages show it: the text
    // after the last "/". A backslash or a colon is part of a name here.
    static QString shortName(const QString& fileName);

Q_SIGNALS:
    // A row became selected, or none is selected any more.
    void selectItem();

private:
    // Row changes that Qt makes without a selection signal (a reset) still
    // end a selection: tell the listeners.
    void replaceRows(std::vector<StatRow> rows);

    StatRowModel* model_;
    QString msg1_;
    QString msg2_;
};
