#pragma once

#include <QLabel>
#include <QString>
#include <memory>

class SessionFeed;

// The line under the list: connections, online time, payment and traffic of the whole file,
// the same for the month of the current row, and how many rows did not read. It follows
// every edit at once; the rows of a file just opened are summed right after the window has
// shown them, so that a large file does not keep the window from appearing. The numbers are
// the ledger's.
class TotalsLine : public QLabel
{
    Q_OBJECT

public:
    explicit TotalsLine(SessionFeed* feed, QWidget* parent = nullptr);
    ~TotalsLine() override;

    // The whole line, also when the label is too narrow to show all of it.
    QString fullText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void feedChanged();
    void readPending();
    void readTotals();
    void showTotals();

    // The ledger's sums, read at each change of the rows.
    struct Sums;

    SessionFeed* feed_;
    std::unique_ptr<Sums> sums_;
    QString full_;
    bool pending_ = false; // new rows wait for the next paint
};
