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
#include <sstream>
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
        const WriteResult full = WriteListFile(connections(Rows));
        write(fullFile(), full.bytes);
        write(emptyFile(), "LVF");
        fullBytes_ = full.bytes;
    }

    // (a), (c), (d): the editor with both files and the QLabel window, runs interleaved, each
    // from its start to its first paint and on to a free event loop (see FreeLoopReporter).
    bool measureStarts()
    {
        for (int run = -1; run < Runs; ++run) { // run -1 warms the caches and is not counted
            const std::optional<ChildOutcome> l = start(LEDGERIX_BENCH_LABEL, {}, 4);
            const std::optional<ChildOutcome> e = start(LEDGERIX_BENCH_EDITOR, emptyFile(), 4);
            const std::optional<ChildOutcome> f = start(LEDGERIX_BENCH_EDITOR, fullFile(), 4);
            if (!l || !e || !f)
                return false;
            if (run < 0)
                continue;
            label_.add(*l);
            empty_.add(*e);
            full_.add(*f);
        }
        return true;
    }

    void printStarts() const
    {
        printRatio("(a) start to first paint to a free event loop, 65535 rows against an empty "
                   "file",
                   median(full_.free), median(empty_.free), 1.25);
        std::printf("    first paint: %.2f ms against %.2f ms; the totals counted at %.2f ms\n",
                    median(full_.paint) * 1e3, median(empty_.paint) * 1e3,
                    median(full_.settled) * 1e3);
    }

    void printMemory() const
    {
        const double fileMiB = static_cast<double>(fullBytes_.size()) / (1024 * 1024);
        const double fullMiB = median(full_.freePeak) / 1024;
        const double emptyMiB = median(empty_.freePeak) / 1024;
        const double extraMiB = fullMiB - emptyMiB;
        std::printf("(c) peak memory at the free event loop, 65535 rows against an empty file\n"
                    "    %.1f MiB against %.1f MiB: +%.1f MiB for a %.1f MiB file "
                    "(goal <= +%.1f MiB, 2x the file) %s\n",
                    fullMiB, emptyMiB, extraMiB, fileMiB, 2 * fileMiB,
                    verdict(extraMiB <= 2 * fileMiB));
        const double restExtraMiB = (median(full_.restPeak) - median(empty_.restPeak)) / 1024;
        std::printf(
            "    at rest (the totals counted, 200 ms after the first paint): +%.1f MiB %s\n",
            restExtraMiB, verdict(restExtraMiB <= 2 * fileMiB));
    }

    void printAnchoredStart() const
    {
        printRatio("(d) start to a free event loop, the editor with an empty file against a "
                   "QLabel window",
                   median(empty_.free), median(label_.free), 1.15);
        std::printf("    first paint: %.2f ms against %.2f ms\n", median(empty_.paint) * 1e3,
                    median(label_.paint) * 1e3);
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

    // (h), (i): in a process of its own (see JournalCost.cpp).
    bool measureJournal()
    {
        const ChildOutcome outcome = ChildRun::Run(
            {LEDGERIX_BENCH_JOURNAL, fullFile()},
            {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + (folder_ / "config").string()},
            log());
        // The window's platform has its say on the same output first: the figures are the last
        // line.
        std::ifstream written(log());
        std::string line, last;
        while (std::getline(written, line))
            if (!line.empty())
                last = line;
        std::istringstream output(last);
        double add = 0, addJournaled = 0, first = 0, firstJournaled = 0, save = 0,
               saveJournaled = 0, edits = 0, recovery = 0, open = 0, openRecovering = 0;
        if (!outcome.exitedNormally || outcome.exitCode != 0 ||
            !(output >> add >> addJournaled >> first >> firstJournaled >> save >> saveJournaled >>
              edits >> recovery >> open >> openRecovering)) {
            std::printf("(h) the journal's costs failed (exit %d), see %s\n", outcome.exitCode,
                        log().c_str());
            return false;
        }
        printRatio("(h) an Add to 65534 rows in the window, with the journal of unsaved edits "
                   "against without",
                   addJournaled, add, 1.25);
        printRatio("    the first edit after a save, which writes the journal's base of the 65534 "
                   "rows, against the save",
                   firstJournaled, saveJournaled, 1.5);
        std::printf("    without the journal: the first edit %.2f ms, the save %.2f ms\n",
                    first * 1e3, save * 1e3);
        printRatio("(i) recovering 1000 edits of the 65535-row file at Open against reading it "
                   "and making the edits without a journal",
                   recovery, edits, 4);
        std::printf(
            "    the window's Open with the recovery: %.2f ms; without a journal: %.2f ms\n",
            openRecovering * 1e3, open * 1e3);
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
    // when it ends without the `reports` moments it is to write.
    std::optional<ChildOutcome> start(const std::string& program, const std::string& file,
                                      std::size_t reports)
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
        if (outcome.reports.size() >= reports)
            return outcome;
        std::printf("%s %s ended with %zu of its %zu moments (exit %d); its output:\n",
                    program.c_str(), file.c_str(), outcome.reports.size(), reports,
                    outcome.exitCode);
        std::ifstream output(log());
        std::printf("%s\n", std::string(std::istreambuf_iterator<char>(output), {}).c_str());
        return std::nullopt;
    }

    // The moments of one program's starts: first paint, free event loop, settled (the editor's
    // totals counted), at rest.
    struct Starts
    {
        std::vector<double> paint, free, freePeak, settled, restPeak;

        void add(const ChildOutcome& outcome)
        {
            const std::vector<ChildOutcome::Report>& r = outcome.reports;
            paint.push_back(r[0].seconds);
            free.push_back(r[1].seconds);
            freePeak.push_back(static_cast<double>(r[1].peakKb));
            settled.push_back(r[2].seconds);
            restPeak.push_back(static_cast<double>(r[3].peakKb));
        }
    };

    fs::path folder_;
    std::string fullBytes_;
    int runCount_ = 0;
    Starts label_, empty_, full_;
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
        const bool journal = bench.measureJournal();
        ok = bench.measureCli() && started && read && navigation && journal;
    }
    fs::remove_all(folder);
    return ok ? 0 : 1;
}
