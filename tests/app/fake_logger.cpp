// Stands in for the Kronlog logger in tests: holds its marker until killed or
// until its standard input is closed. Prints the marker's lock file when ready.
#include "platform/NamedMarker.h"
#include "platform/RuntimeFolder.h"

#include <cstdio>
#include <unistd.h>

int main()
{
    const RuntimeFolder::Prepared runtime = RuntimeFolder::prepare();
    if (!runtime.ok()) {
        std::fputs("fake_logger: no usable runtime folder\n", stderr);
        return 1;
    }
    NamedMarker marker;
    if (marker.acquire(runtime.folder(), QStringLiteral("Kronlog")) != NamedMarker::Status::Taken) {
        std::fputs("fake_logger: could not take the marker\n", stderr);
        return 1;
    }
    std::printf(
        "%s\n",
        NamedMarker::lockPath(runtime.folder(), QStringLiteral("Kronlog")).toUtf8().constData());
    std::fflush(stdout);

    char buffer[256];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
