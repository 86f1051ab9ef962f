#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;
class StatDocument;

// "Перейти к дате": asks for a day in the connect field's date form and finds the first
// connection on or after it, or the last one before it when none comes later. A day the
// calendar lacks is refused with a message and asked for again.
class GoToDate
{
    Q_DECLARE_TR_FUNCTIONS(GoToDate)

public:
    // `window` owns the dialogs; `modalDepth` counts them as the window's while they are open.
    GoToDate(QWidget* window, int& modalDepth);

    // The row (from 0) to make current; nothing when the user cancelled or no row has a date.
    // `current` is the current row, whose date the dialog offers first (-1: the first row's).
    std::optional<int> run(const StatDocument& document, int current);

private:
    void tell(const QString& caption, const QString& text, bool error);

    QWidget* window_;
    int& modalDepth_;
};
