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
    std::optional<ListError> LoadFromFile(const QString& fileName);
    std::optional<ListError> SaveToFile(const QString& fileName) const;

    int rowCount() const;
    const StatRow& row(int index) const;
    const std::vector<StatRow>& rows() const;
    void appendRow(const StatRow& row);
    void setRow(int index, const StatRow& row);
    void removeRow(int index);
    void clearRows();

    int currentRow() const;          // -1 when no row is selected
    void setCurrentRow(int index);   // -1 clears the selection; raises selectItem
    QString columnCaption(int column) const; // column from 1

Q_SIGNALS:
    // A row became selected, or none is selected any more.
    void selectItem();

private:
    StatRowModel* model_;
    QString msg1_;
    QString msg2_;
};
