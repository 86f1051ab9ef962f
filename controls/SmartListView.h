#pragma once

#include "platform/FileOutcome.h"

#include <QString>
#include <QTableView>

class StatDocument;
class StatRowModel;

// The statistics list: a report-style view over the rows of a statistics
// document. Rows hold the file's bytes (Windows-1251); they are decoded only
// for display.
//
// The list sets up its own five columns (captions, widths and alignments of
// the connection table); nobody needs to set headers. Grid lines, one whole
// row selected at most, no editing in place, no sorting, and the selection
// stays visible when the list loses the focus.
class TSmartListView : public QTableView
{
    Q_OBJECT

public:
    // Shows the rows of `document`, which stays the caller's.
    explicit TSmartListView(StatDocument* document, QWidget* parent = nullptr);
    ~TSmartListView() override;

    QString Msg1() const; // "%s": the short name of a file that does not exist
    void setMsg1(const QString& text);
    QString Msg2() const; // "%s": the short name of a file without the signature
    void setMsg2(const QString& text);

    // The document whose rows the list shows.
    StatDocument* document() const;

    // The document's load and save (FileMessages words them, with Msg1 and Msg2 for a
    // load). On failure the rows are as they were and the file on disk is untouched. The
    // file is held with no sharing for the length of the call. Loading selects no row (and
    // raises selectItem when it ends a selection).
    FileOutcome LoadFromFile(const QString& fileName);
    FileOutcome SaveToFile(const QString& fileName);

    int rowCount() const;

    int currentRow() const; // -1 when no row is selected
    // -1 clears the selection. Returns whether it raised selectItem: it does not when the
    // row was selected already.
    bool setCurrentRow(int index);
    QString columnCaption(int column) const; // column from 1

Q_SIGNALS:
    // A row became selected, or none is selected any more.
    void selectItem();
    // currentRow() is another now: another row selected, none, or the selected row moved as a
    // row before it came or went.
    void currentRowChanged(int row);

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    StatDocument* document_ = nullptr;
    StatRowModel* model_ = nullptr;
    QString msg1_;
    QString msg2_;
    // Tells currentRowChanged when the selected row is another than it was.
    void followCurrentRow();

    int selectionEvents_ = 0;
    bool selectedBeforeReset_ = false;
    int lastCurrentRow_ = -1;
};
