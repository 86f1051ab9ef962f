#include "bench/FreeLoopReporter.h"

#include "bench/ChildRun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int TickMs = 2;
constexpr long long LateNs = 8'000'000;
constexpr int FreeTicks = 10;
constexpr long long GiveUpAfterNs = 10'000'000'000;
// What a start defers until after its first paint (icons, a count) is done by then.
constexpr long long RestAfterNs = 200'000'000;

// The process's own peak resident memory (VmHWM) in kB; 0 when the system does not tell.
long peakResidentKb()
{
    long kb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, "VmHWM:", 6) == 0) {
                kb = std::strtol(line + 6, nullptr, 10);
                break;
            }
        }
        std::fclose(status);
    }
    return kb;
}

} // namespace

FreeLoopReporter::FreeLoopReporter(Match matches, Settled settled)
    : matches_(std::move(matches)), settled_(std::move(settled)), ticks_(new QTimer(this))
{
    ticks_->setTimerType(Qt::PreciseTimer);
    ticks_->setInterval(TickMs);
    connect(ticks_, &QTimer::timeout, this, &FreeLoopReporter::tick);
}

void FreeLoopReporter::Install(Match matches, Settled settled)
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FreeLoopReporter(std::move(matches), std::move(settled)));
}

bool FreeLoopReporter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        !matches_(*static_cast<QWidget*>(watched)))
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // The paint itself goes on; the ticks start behind it.
    paintedAt_ = lastTick_ = ChildRun::MonotonicNanoseconds();
    paintPeakKb_ = peakResidentKb();
    ticks_->start();
    return false;
}

void FreeLoopReporter::tick()
{
    const long long now = ChildRun::MonotonicNanoseconds();
    if (freeAt_ == 0) {
        const bool onTime = now - lastTick_ <= LateNs;
        lastTick_ = now;
        if (!onTime) {
            ticksInARow_ = 0;
        } else if (ticksInARow_++ == 0) {
            runStart_ = now;
            runStartPeakKb_ = peakResidentKb();
        }
        if (ticksInARow_ >= FreeTicks) {
            freeAt_ = runStart_;
            freePeakKb_ = runStartPeakKb_;
        }
    }
    if (settledAt_ == 0 && (!settled_ || settled_())) {
        settledAt_ = now;
        settledPeakKb_ = peakResidentKb();
    }
    const bool atRest = freeAt_ != 0 && settledAt_ != 0 && now - paintedAt_ >= RestAfterNs;
    if (atRest || now - paintedAt_ > GiveUpAfterNs)
        report(atRest);
}

void FreeLoopReporter::report(bool complete)
{
    if (const char* path = std::getenv("LEDGERIX_BENCH_REPORT")) {
        if (std::FILE* out = std::fopen(path, "w")) {
            // Without all of them, the paint alone: the driver tells what is missing.
            std::fprintf(out, "%lld %ld", paintedAt_, paintPeakKb_);
            if (complete)
                std::fprintf(out, " %lld %ld %lld %ld %lld %ld", freeAt_, freePeakKb_, settledAt_,
                             settledPeakKb_, ChildRun::MonotonicNanoseconds(), peakResidentKb());
            std::fprintf(out, "\n");
            std::fclose(out);
        }
    }
    // Nothing after this is measured; the runner reads this run's rusage.
    _exit(0);
}
