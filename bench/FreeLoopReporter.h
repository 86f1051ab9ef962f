#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Watches the application for the first Paint event of a widget that `matches`, writes the
// moment (CLOCK_MONOTONIC, nanoseconds) and the process's peak resident memory so far (kB) to
// the file named by LEDGERIX_BENCH_REPORT and ends the process at once. Installed from a start-up
// function, so the program itself needs no hook.
class FirstPaintReporter : public QObject
{
public:
    using Match = std::function<bool(const QWidget& widget)>;
    static void Install(Match matches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FirstPaintReporter(Match matches);

    Match matches_;
};
