#pragma once

#include <QObject>
#include <functional>

class QTimer;
class QWidget;

// Watches the application for the first Paint event of a widget that `matches`, then for the
// moment the event loop runs freely: a 2 ms timer ticks, and ten ticks in a row each come within
// 8 ms of the one before (the first of them counted from the paint). Writes to the file named by
// LEDGERIX_BENCH_REPORT the moment of the paint (CLOCK_MONOTONIC, nanoseconds) with the process's
// peak resident memory then (kB), the same for the first of those ten ticks, for the first tick
// at which `settled` holds (given none, the first tick), and for the program at rest: settled,
// and 200 ms after the paint. Then ends the process at once.
// Installed from a start-up function, so the program itself needs no hook.
class FreeLoopReporter : public QObject
{
public:
    using Match = std::function<bool(const QWidget& widget)>;
    using Settled = std::function<bool()>;
    static void Install(Match matches, Settled settled = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FreeLoopReporter(Match matches, Settled settled);
    void tick();
    void report(bool complete);

    Match matches_;
    Settled settled_;
    QTimer* ticks_;
    long long paintedAt_ = 0;
    long paintPeakKb_ = 0;
    long long lastTick_ = 0;
    int ticksInARow_ = 0;
    long long runStart_ = 0; // the first tick of the current run, and the peak then
    long runStartPeakKb_ = 0;
    long long freeAt_ = 0; // once the loop has run freely
    long freePeakKb_ = 0;
    long long settledAt_ = 0;
    long settledPeakKb_ = 0;
};
