#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class StatDocument;
enum class SearchDirection;

// The find bar under the list: a text looked for in the five columns as the list shows them,
// letters of either case alike. Typing looks from the current row on; Enter and F3 go to the
// next row that holds it, Shift+Enter and Shift+F3 to the previous one, round the list with a
// note when they pass its end; "Не найдено" when no row holds it. Esc closes the bar.
//
// The bar keeps no row of its own: each search starts from the current row the window gives,
// so an edit, an undo or another file never leaves it pointing at a row that is gone.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    // `currentRow` gives the list's current row, -1 for none.
    FindBar(const StatDocument* document, std::function<int()> currentRow,
            QWidget* parent = nullptr);
    ~FindBar() override;

    // Shows the bar with the focus in its field, the text there selected.
    void open();
    // F3 and Shift+F3: the next or previous row; with nothing to look for, the bar opens.
    void findNext();
    void findPrevious();

    // Its controls in the order the Tab key walks them.
    QList<QWidget*> focusChain() const;

    QString text() const;
    QString note() const; // empty, "Не найдено" or the note of a wrap

Q_SIGNALS:
    // The search found `row` (from 0): it should become the current row.
    void rowFound(int row);
    // Closed with Esc or its button: the list should take the focus back.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void find(SearchDirection direction, bool fromCurrent);
    void showNote(const QString& note);
    void closeBar();

    const StatDocument* document_;
    std::function<int()> currentRow_;
    QLineEdit* field_ = nullptr;
    QLabel* note_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* close_ = nullptr;
};
