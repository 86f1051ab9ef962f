// A saving process killed at any moment leaves the file as one whole version, old or new.
#include "tests/editor/faults/ChildProcess.h"
#include "tests/editor/faults/FaultFiles.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <unistd.h>

namespace {

TEST(KillDuringSave, FileIsAlwaysOneWholeVersion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
    const QString first = dir.filePath(QStringLiteral("first.data"));
    const QString second = dir.filePath(QStringLiteral("second.data"));
    const QString target = dir.filePath(QStringLiteral("out/net.data"));
    // Large enough that a save takes a while; of different lengths, so that a file of the
    // one cut at the other's length would show.
    const std::string a = ListFileBytes::Of(connectionRows(20000, 1));
    const std::string b = ListFileBytes::Of(connectionRows(15000, 2));
    ASSERT_TRUE(FaultFiles::write(first, a));
    ASSERT_TRUE(FaultFiles::write(second, b));
    ASSERT_TRUE(FaultFiles::write(target, a));

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(55);
    std::mt19937 random(20040307);
    int kills = 0, foundA = 0, foundB = 0, leftovers = 0;
    while (kills < 250 && Clock::now() < deadline) {
        ChildProcess child;
        ASSERT_TRUE(child.start({ChildProcess::helperPath(), "loop", first.toStdString(),
                                 second.toStdString(), target.toStdString()}));
        ASSERT_TRUE(child.waitForOutput("\n", 20000)) << child.output();
        const std::string ready = child.output();
        ASSERT_EQ(ready.rfind("ready ", 0), 0u) << ready;
        const long saveUs = std::stol(ready.substr(6));
        // Anywhere in the next three saves: while writing, committing or between.
        ::usleep(static_cast<useconds_t>(random() % static_cast<unsigned long>(3 * saveUs + 1)));
        child.kill();
        const ChildProcess::Outcome outcome = child.wait(10000);
        ASSERT_EQ(outcome.signal, SIGKILL) << "the saver stopped by itself: " << outcome.output;
        ++kills;

        const std::optional<std::string> content = FaultFiles::read(target);
        ASSERT_TRUE(content.has_value()) << "no file after kill " << kills;
        ASSERT_TRUE(*content == a || *content == b)
            << "kill " << kills << " left " << content->size() << " bytes, neither version";
        (*content == a ? foundA : foundB)++;

        // A killed save leaves its unfinished temporary file; clear it for the next round.
        for (const QString& name : FaultFiles::entries(dir.filePath(QStringLiteral("out")))) {
            if (name != QLatin1String("net.data")) {
                ++leftovers;
                QFile::remove(dir.filePath(QStringLiteral("out/") + name));
            }
        }
    }
    std::cout << kills << " kills: " << foundA << " times the first version, " << foundB
              << " times the second, " << leftovers << " unfinished temporary files\n";
    EXPECT_GE(kills, 200) << "too slow to kill often enough in the time";
    EXPECT_GT(foundA, 0) << "the kills never came after a save of the first version";
    EXPECT_GT(foundB, 0) << "the kills never came after a save of the second version";
}

} // namespace
