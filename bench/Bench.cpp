// make bench: speed and memory of the editor as ratios against anchors measured in the same run
// on the same machine, each the median of several runs.
#include "bench/ChildRun.h"
#include "examples/MonthData.h"
#include "statfile/ListFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Runs = 9;
constexpr std::size_t Rows = 65535;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool met)
{
    return met ? "met" : "NOT met";
}

void printRatio(const char* what, double value, double anchor, double goal, const char* unit = "ms")
{
    const double ratio = value / anchor;
    std::printf("%s\n    %.2f %s against %.2f %s: %.2fx (goal <= %.2fx) %s\n", what, value * 1e3,
                unit, anchor * 1e3, unit, ratio, goal, verdict(ratio <= goal));
}

class Bench
{
public:
    explicit Bench(fs::path folder) : folder_(std::move(folder))
    {
        fs::create_directories(folder_ / "config");
        const WriteResult full = WriteListFile(Connections(Rows));
        write(fullFile(), full.bytes);
        write(emptyFile(), "LVF");
        fullBytes_ = full.bytes;
    }

    // (a), (c), (d): the editor with both files and the QLabel window, runs interleaved.
    bool measureStarts()
    {
        for (int run = -1; run < Runs; ++run) { // run -1 warms the caches and is not counted
            const std::optional<ChildOutcome> l = paint(LEDGERIX_BENCH_LABEL, {});
            const std::optional<ChildOutcome> e = paint(LEDGERIX_BENCH_EDITOR, emptyFile());
            const std::optional<ChildOutcome> f = paint(LEDGERIX_BENCH_EDITOR, fullFile());
            if (!l || !e || !f)
                return false;
            if (run < 0)
                continue;
            labelPaint_.push_back(*l->reportedSeconds);
            emptyPaint_.push_back(*e->reportedSeconds);
            fullPaint_.push_back(*f->reportedSeconds);
            emptyRss_.push_back(static_cast<double>(e->reportedPeakKb.value_or(e->maxRssKb)));
            fullRss_.push_back(static_cast<double>(f->reportedPeakKb.value_or(f->maxRssKb)));
        }
        return true;
    }

    void printStarts() const
    {
        printRatio("(a) start to first paint of the list, 65535 rows against an empty file",
                   median(fullPaint_), median(emptyPaint_), 1.25);
    }

    void printMemory() const
    {
        const double fileMiB = static_cast<double>(fullBytes_.size()) / (1024 * 1024);
        const double fullMiB = median(fullRss_) / 1024;
        const double emptyMiB = median(emptyRss_) / 1024;
        const double extraMiB = fullMiB - emptyMiB;
        std::printf("(c) peak memory, 65535 rows against an empty file\n"
                    "    %.1f MiB against %.1f MiB: +%.1f MiB for a %.1f MiB file "
                    "(goal <= +%.1f MiB, 2x the file) %s\n",
                    fullMiB, emptyMiB, extraMiB, fileMiB, 2 * fileMiB,
                    verdict(extraMiB <= 2 * fileMiB));
    }

    void printAnchoredStart() const
    {
        printRatio("(d) start to first paint, the editor with an empty file against a QLabel "
                   "window",
                   median(emptyPaint_), median(labelPaint_), 1.15);
    }

    // (b): no start-up involved, in a process of its own (see DocumentRead.cpp).
    bool measureReading()
    {
        const ChildOutcome outcome = ChildRun::Run({LEDGERIX_BENCH_READ, fullFile()}, {}, log());
        std::ifstream output(log());
        double copy = 0, read = 0, rows = 0;
        if (!outcome.exitedNormally || outcome.exitCode != 0 || !(output >> copy >> read >> rows)) {
            std::printf("(b) reading into the document failed (exit %d), see %s\n",
                        outcome.exitCode, log().c_str());
            return false;
        }
        printRatio("(b) reading the 65535-row file into the document against a memcpy of it", read,
                   copy, 8);
        std::printf("    for comparison, ReadListFile's rows: %.2f ms, %.2fx the memcpy\n",
                    rows * 1e3, rows / copy);
        return true;
    }

    // (f), (g): in a process of its own (see Navigation.cpp).
    bool measureNavigation()
    {
        const ChildOutcome outcome =
            ChildRun::Run({LEDGERIX_BENCH_NAVIGATION, fullFile()}, {}, log());
        std::ifstream output(log());
        double shown = 0, find = 0, findLaidOut = 0, check = 0, ledgerCheck = 0;
        if (!outcome.exitedNormally || outcome.exitCode != 0 ||
            !(output >> shown >> find >> findLaidOut >> check >> ledgerCheck)) {
            std::printf("(f) finding and checking failed (exit %d), see %s\n", outcome.exitCode,
                        log().c_str());
            return false;
        }
        printRatio("(f) a find through the 65535 rows that none matches, over the document's index "
                   "against over the list's shown texts",
                   find, shown, 0.25);
        std::printf("    after an edit has laid the rows out: %.2f ms\n", findLaidOut * 1e3);
        printRatio("(g) the check window's findings of the 65535 rows against the ledger's row "
                   "check of the file, as ledgerix-cli check makes it",
                   check, ledgerCheck, 1.5);
        return true;
    }

    // (e): two whole processes each.
    bool measureCli()
    {
        const std::string cli = LEDGERIX_BENCH_CLI;
        if (cli.empty() || access(cli.c_str(), X_OK) != 0) {
            std::printf("(e) ledgerix-cli summary against cat: skipped, ledgerix-cli is not built "
                        "in this tree\n");
            return true;
        }
        std::vector<double> summary, cat;
        for (int run = -1; run < Runs; ++run) {
            const ChildOutcome c = ChildRun::Run({"cat", fullFile()}, {}, "/dev/null");
            const ChildOutcome s = ChildRun::Run({cli, "summary", fullFile()}, {}, log());
            if (!c.exitedNormally || c.exitCode != 0 || !s.exitedNormally || s.exitCode != 0) {
                std::printf("(e) ledgerix-cli summary failed (exit %d), see %s\n", s.exitCode,
                            log().c_str());
                return false;
            }
            if (run < 0)
                continue;
            cat.push_back(c.seconds);
            summary.push_back(s.seconds);
        }
        printRatio("(e) ledgerix-cli summary of the 65535-row file against cat of it",
                   median(summary), median(cat), 20);
        return true;
    }

    std::size_t fileSize() const { return fullBytes_.size(); }

private:
    std::string fullFile() const { return (folder_ / "full.data").string(); }
    std::string emptyFile() const { return (folder_ / "empty.data").string(); }
    std::string log() const { return (folder_ / "child.log").string(); }

    static void write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A run under the offscreen platform with a private runtime and settings folder; nothing
    // when it ends without reporting its first paint.
    std::optional<ChildOutcome> paint(const std::string& program, const std::string& file)
    {
        const fs::path runtime = folder_ / ("run-" + std::to_string(runCount_++));
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
        const std::string report = (folder_ / "report").string();
        std::vector<std::string> arguments{program};
        if (!file.empty())
            arguments.push_back(file);
        const ChildOutcome outcome = ChildRun::Run(
            arguments,
            {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.string(),
             "XDG_CONFIG_HOME=" + (folder_ / "config").string(), "LEDGERIX_BENCH_REPORT=" + report},
            log(), report);
        if (outcome.reportedSeconds)
            return outcome;
        std::printf("%s %s ended without a first paint (exit %d); its output:\n", program.c_str(),
                    file.c_str(), outcome.exitCode);
        std::ifstream output(log());
        std::printf("%s\n", std::string(std::istreambuf_iterator<char>(output), {}).c_str());
        return std::nullopt;
    }

    fs::path folder_;
    std::string fullBytes_;
    int runCount_ = 0;
    std::vector<double> labelPaint_, emptyPaint_, fullPaint_, emptyRss_, fullRss_;
};

} // namespace

int main()
{
    std::string pattern = (fs::temp_directory_path() / "ledgerix-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    bool ok = true;
    {
        Bench bench(folder);
        std::printf("Ledgerix benchmarks: medians of %d runs; a file of %zu rows, %zu bytes, made "
                    "by the example generator\n",
                    Runs, Rows, bench.fileSize());
        const bool started = bench.measureStarts();
        if (started)
            bench.printStarts();
        const bool read = bench.measureReading();
        if (started) {
            bench.printMemory();
            bench.printAnchoredStart();
        }
        const bool navigation = bench.measureNavigation();
        ok = bench.measureCli() && started && read && navigation;
    }
    fs::remove_all(folder);
    return ok ? 0 : 1;
}
