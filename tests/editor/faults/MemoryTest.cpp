// Loading costs memory in proportion to what a file holds, never to what its counts claim.
// Measured as the peak resident memory of a child process that loads the file.
#include "tests/editor/faults/ChildProcess.h"
#include "tests/editor/faults/FaultFiles.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

using namespace std::string_literals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

class Memory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sanitizer's own memory makes a child's peak hundreds of megabytes, into which
        // the allocations measured here disappear.
        if (AddressSanitizer)
            GTEST_SKIP() << "peak memory is not measurable under AddressSanitizer";
        ASSERT_TRUE(dir_.isValid());
    }

    // The least peak of a few loads, so that one slow start does not count.
    ChildProcess::Outcome load(const char* name, const std::string& bytes)
    {
        const QString file = dir_.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(FaultFiles::write(file, bytes));
        ChildProcess::Outcome best;
        for (int run = 0; run < 3; ++run) {
            ChildProcess::Outcome outcome =
                ChildProcess::runHelper({"load", file.toStdString()}, {});
            EXPECT_TRUE(outcome.exited) << outcome.output;
            if (run == 0 || outcome.maxRssKb < best.maxRssKb)
                best = std::move(outcome);
        }
        return best;
    }

    long baselineKb()
    {
        const ChildProcess::Outcome small =
            load("small.data", ListFileBytes::Of(connectionRows(1)));
        EXPECT_EQ(small.output, "loaded 1\n");
        return small.maxRssKb;
    }

    QTemporaryDir dir_;
};

TEST_F(Memory, CountsThatTheFileDoesNotHoldCostNothing)
{
    const long baseline = baselineKb();
    // Honouring any of these claims would take megabytes at once: 65535 rows, 65535 sub-items
    // of the first row, a text of 65535 bytes.
    const std::string claimed =
        ListFileBytes::Header(0xFFFF).row(0xFFFF, -1, "x").u16(0xFFFF).raw("abc").str();
    const ChildProcess::Outcome outcome = load("claims.data", claimed);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output.rfind("error: ", 0), 0u) << outcome.output;
    std::cout << "claims file: peak " << outcome.maxRssKb << " kB, a one-row file " << baseline
              << " kB\n";
    EXPECT_LT(outcome.maxRssKb - baseline, 2048);
}

TEST_F(Memory, FullListStaysWithinItsSize)
{
    const long baseline = baselineKb();
    const std::string full = ListFileBytes::Of(connectionRows(65535));
    const ChildProcess::Outcome outcome = load("full.data", full);
    EXPECT_EQ(outcome.output, "loaded 65535\n");
    const long extra = outcome.maxRssKb - baseline;
    std::cout << "65535 rows (" << full.size() / 1024 << " kB file): peak " << outcome.maxRssKb
              << " kB, " << extra << " kB above a one-row file\n";
    // Rows, the file's bytes while they are read, and the model; far less than a widget
    // per cell would take.
    EXPECT_LT(extra, 200 * 1024);
}

TEST_F(Memory, AListLargerThanMemoryIsRefusedNotFatal)
{
    // One row of 48000 sub-items of 65535 bytes each: a list of 3 GiB, as a sparse file that
    // holds only its lengths. Reading it must fail with a message, not end the program.
    const QString file = dir_.filePath(QStringLiteral("huge.data"));
    const std::string start = ListFileBytes::Header(1).row(48000, -1, "").str();
    ASSERT_TRUE(FaultFiles::write(file, start));
    QFile huge(file);
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    const std::string length = ListFileBytes().u16(65535).str();
    qint64 at = static_cast<qint64>(start.size());
    for (int sub = 0; sub < 48000; ++sub, at += 2 + 65535) {
        ASSERT_TRUE(huge.seek(at));
        ASSERT_EQ(huge.write(length.data(), 2), 2);
    }
    ASSERT_TRUE(huge.resize(at));
    huge.close();

    ChildProcess::Options options;
    options.addressSpaceLimit = rlim_t{1} << 30;
    const ChildProcess::Outcome outcome =
        ChildProcess::runHelper({"load", file.toStdString()}, options);
    EXPECT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output.rfind("error: Cannot read file", 0), 0u) << outcome.output;
}

TEST_F(Memory, BytesBehindTheLastRowAreNotRead)
{
    // Three rows, then 3 GiB of zeros: read whole, they would not fit the child's memory.
    const QString file = dir_.filePath(QStringLiteral("tail.data"));
    ASSERT_TRUE(FaultFiles::write(file, ListFileBytes::Of(connectionRows(3))));
    ASSERT_TRUE(QFile::resize(file, qint64{3} << 30));
    ChildProcess::Options options;
    options.addressSpaceLimit = rlim_t{1} << 30;
    const ChildProcess::Outcome outcome =
        ChildProcess::runHelper({"load", file.toStdString()}, options);
    EXPECT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.output, "loaded 3\n");
}

} // namespace
