#include "bench/FirstPaintReporter.h"

#include "bench/ChildRun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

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

FirstPaintReporter::FirstPaintReporter(Match matches) : matches_(std::move(matches)) {}

void FirstPaintReporter::Install(Match matches)
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintReporter(std::move(matches)));
}

bool FirstPaintReporter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        !matches_(*static_cast<QWidget*>(watched)))
        return false;
    const long long nanoseconds = ChildRun::MonotonicNanoseconds();
    if (const char* report = std::getenv("LEDGERIX_BENCH_REPORT")) {
        if (std::FILE* out = std::fopen(report, "w")) {
            std::fprintf(out, "%lld %ld\n", nanoseconds, peakResidentKb());
            std::fclose(out);
        }
    }
    // Nothing after the first paint is measured; the runner reads this run's rusage.
    _exit(0);
}
