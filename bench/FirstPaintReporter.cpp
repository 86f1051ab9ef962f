#include "bench/FirstPaintReporter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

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
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = now.tv_sec * 1000000000LL + now.tv_nsec;
    if (const char* report = std::getenv("LEDGERIX_BENCH_REPORT")) {
        if (std::FILE* out = std::fopen(report, "w")) {
            std::fprintf(out, "%lld\n", nanoseconds);
            std::fclose(out);
        }
    }
    // Nothing after the first paint is measured; the runner reads this run's rusage.
    _exit(0);
}
