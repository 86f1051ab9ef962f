#pragma once

#include "editor/CompanionWindow.h"

class FindingsModel;
class QLabel;
class QListView;
class StatDocument;

// "Проверка файла": the findings of the row check on the document's rows as they stand, one a
// line, as ledgerix-cli check prints them, and a line above them that sums them up ("Замечаний
// нет." for a clean file). Enter or a double click on a finding asks for its row to be made
// current. The lines follow every edit, undo and redo, and a file opened or closed.
class CheckWindow : public CompanionWindow
{
    Q_OBJECT

public:
    explicit CheckWindow(const StatDocument* document, QWidget* parent = nullptr);
    ~CheckWindow() override;

    // The title names the file whose rows the window checks.
    void showFileName(const QString& fileName);

    QStringList lines() const; // as shown
    QString summary() const;   // the line above them

Q_SIGNALS:
    // The user chose a finding: `row` (from 0) should become the current row.
    void rowChosen(int row);

private:
    void showSummary();
    void choose(const QModelIndex& index);

    const StatDocument* document_;
    FindingsModel* findings_;
    QLabel* summary_ = nullptr;
    QListView* list_ = nullptr;
};
