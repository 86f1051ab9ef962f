#pragma once

#include <QLabel>
#include <QString>

class SessionFeed;

// The line under the list: connections, online time, payment and traffic of the whole file,
// the same for the month of the current row, and how many rows did not read. It follows
// every edit at once; while the rows of a large file just opened are being counted, it says
// so. The numbers are the feed's. Nothing of it is ever cut: what does not fit beside the
// whole file's figures begins a line of its own.
class TotalsLine : public QLabel
{
    Q_OBJECT

public:
    explicit TotalsLine(SessionFeed* feed, QWidget* parent = nullptr);
    ~TotalsLine() override;

    // The whole line, as a screen reader says it, also when it is shown on two lines.
    QString fullText() const;

    // What the line says while the rows are being counted.
    static QString countingText();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTotals();
    void showLine(const QString& line, const QString& hint);
    // The parts of the line, as many side by side as the width takes.
    QString laidOut() const;

    SessionFeed* feed_;
    QString full_;
};
