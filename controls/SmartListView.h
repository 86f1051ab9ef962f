#pragma once

#include "document/StatDocument.h"
#include "platform/StatFileStore.h"
#include "statfile/ListFile.h"

#include <QString>
#include <QTableView>
#include <optional>
#include <vector>

class StatRowModel;

// Why a load or save failed; the message is ready to show in the error box.
struct ListError
{
    QString message;
};

// The statistics list: a report-style view over the rows of a statistics
// document. Rows hold the file's bytes (Windows-1251); they are decoded only
// for display. The list has a document of its own until it is given one, unless it
// is made with one.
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
    // Shows `document` from the start, which spares setting up a model for a document of
    // its own; `document` stays the caller's.
    explicit TSmartListView(StatDocument* document, QWidget* parent = nullptr);
    ~TSmartListView() override;

    QString Msg1() const; // "%s": the short name of a file that does not exist
    void setMsg1(const QString& text);
    QString Msg2() const; // "%s": the short name of a file without the signature
    void setMsg2(const QString& text);

    // The document whose rows the list shows; it stays the caller's.
    void setDocument(StatDocument* document);
    StatDocument* document() const;

    // The document's file work, worded for the error box. On failure the rows are as
    // they were and the file on disk is untouched. The file is held with no sharing for
    // the length of the call. Loading selects no row (and raises selectItem when it ends
    // a selection).
    std::optional<ListError> LoadFromFile(const QString& fileName);
    std::optional<ListError> SaveToFile(const QString& fileName);

    // The wording of a document's load and save, for those that work on a document
    // without a list (no widgets, no application object needed).
    static std::optional<ListError> loadFailure(const StatFileStore::Outcome& loaded,
                                                const QString& fileName, const QString& msg1,
                                                const QString& msg2);
    static std::optional<ListError> saveFailure(const StatDocument::SaveResult& saved,
                                                const QString& fileName);
    // The texts the constructor gives Msg1 and Msg2.
    static QString defaultMsg1();
    static QString defaultMsg2();

    // The document's rows, and its edits.
    int rowCount() const;
    StatRow row(int index) const; // index must be in range
    std::vector<StatRow> rows() const;
    void appendRow(const StatRow& row);
    void setRow(int index, const StatRow& row); // out of range: ignored
    void removeRow(int index); // out of range: ignored; removing the selected row selects none
    void clearRows();

    int currentRow() const; // -1 when no row is selected
    // -1 clears the selection. Returns whether it raised selectItem: it does not when the
    // row was selected already.
    bool setCurrentRow(int index);
    QString columnCaption(int column) const;     // column from 1
    QString cellText(int row, int column) const; // as shown; row from 0, column from 1

    // The file's name without its folder, as the messages show it: the text
    // after the last "/". A backslash or a colon is part of a name here.
    static QString shortName(const QString& fileName);

Q_SIGNALS:
    // A row became selected, or none is selected any more.
    void selectItem();

protected:
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    StatDocument* document_ = nullptr;
    StatRowModel* model_ = nullptr;
    QString msg1_;
    QString msg2_;
    int selectionEvents_ = 0;
    bool selectedBeforeReset_ = false;
};
