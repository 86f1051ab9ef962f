// Measures, in the real window, the time from a key press in the online-time
// field to the new text of the disconnect field. Run by hand, e.g.
//   QT_QPA_PLATFORM=offscreen build/tests/editor/editing/bench_editor_keypress
#include "controls/MaskEdit.h"
#include "editor/MainUnit.h"
#include "statfile/ListFile.h"
#include "tests/support/StatRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.data"));
    const std::vector<StatRow> rows(500, connectionRow("07.03.2004  21:05:09", "02:30:00",
                                                       "07.03.2004  23:35:09", "37.50", "1534"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const std::string bytes = WriteListFile(rows).bytes;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
        return 1;
    file.close();

    TDBStatEditForm window(path);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    MaskEdit* time = window.findChild<MaskEdit*>(QStringLiteral("TimeMask"));

    qint64 keyDown = 0;
    std::vector<qint64> samples;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(window.findChild<MaskEdit*>(QStringLiteral("DisconnectMask")),
                     &MaskEdit::changed,
                     [&] { samples.push_back(clock.nsecsElapsed() - keyDown); });

    constexpr int keys = 5000;
    for (int i = 0; i < keys; ++i) {
        // Alternate the minutes' tens between 1 and 2, so every key changes the text.
        time->setCursorPosition(4);
        const char digit = i % 2 ? '2' : '1';
        keyDown = clock.nsecsElapsed();
        QTest::keyPress(time, digit);
        QTest::keyRelease(time, digit);
    }
    if (samples.size() != static_cast<std::size_t>(keys)) {
        std::fprintf(stderr, "%zu recomputes for %d keys\n", samples.size(), keys);
        return 1;
    }
    std::sort(samples.begin(), samples.end());
    auto micro = [&](double q) {
        return static_cast<double>(samples[static_cast<std::size_t>(q * (keys - 1))]) / 1000.0;
    };
    std::printf("%d keys: median %.1f us, 95%% %.1f us, 99%% %.1f us, max %.1f us\n", keys,
                micro(0.5), micro(0.95), micro(0.99), micro(1.0));
    return 0;
}
