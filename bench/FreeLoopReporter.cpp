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
constexpr long long SettleLimitNs = 10'000'000'000;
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
            return;
        }
        if (ticksInARow_++ == 0) {
            runStart_ = now;
            runStartPeakKb_ = peakResidentKb();
        }
        if (ticksInARow_ < FreeTicks)
            return;
        freeAt_ = runStart_;
        freePeakKb_ = runStartPeakKb_;
    }
    if (now - paintedAt_ < RestAfterNs)
        return;
    if (!settled_ || settled_())
        report(true);
    else if (now - freeAt_ > SettleLimitNs)
        report(false); // the driver tells the missing figures
}

void FreeLoopReporter::report(bool settled)
{
    const long long now = ChildRun::MonotonicNanoseconds();
    if (const char* path = std::getenv("LEDGERIX_BENCH_REPORT")) {
        if (std::FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%lld %ld %lld %ld", paintedAt_, paintPeakKb_, freeAt_, freePeakKb_);
            if (settled)
                std::fprintf(out, " %lld %ld", now, peakResidentKb());
            std::fprintf(out, "\n");
            std::fclose(out);
        }
    }
    // Nothing after this is measured; the runner reads this run's rusage.
    _exit(0);
}
