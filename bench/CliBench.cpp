// make bench, the command line's part: ledgerix-cli against a floor of its own and against
// sqlite3 holding the same rows, as ratios of medians of runs interleaved in the same run.
#include "bench/ChildRun.h"
#include "examples/MonthData.h"
#include "rules/FieldRules.h"
#include "statfile/ListFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The runs are short and the machine may be shared: enough of them that a burst of other work
// moves no median.
constexpr int Runs = 25;
constexpr std::size_t Rows = 65535;
const std::string Columns = "SELECT connect, online, disconnect, payment, traffic FROM t";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool met)
{
    return met ? "met" : "NOT met";
}

void printRatio(const std::string& what, double value, double anchor, double goal)
{
    const double ratio = value / anchor;
    std::printf("%s\n    %.2f ms against %.2f ms: %.2fx (goal <= %.2fx) %s\n", what.c_str(),
                value * 1e3, anchor * 1e3, ratio, goal, verdict(ratio <= goal));
}

// 65535 connections on as many days, one a day from 1 January 1900, oldest or newest first.
std::vector<StatRow> dayRows(bool newestFirst)
{
    std::vector<StatRow> rows;
    int day = 1, month = 1, year = 1900;
    while (rows.size() < Rows) {
        const std::string date = TwoDigits(static_cast<unsigned>(day)) + "." +
                                 TwoDigits(static_cast<unsigned>(month)) + "." +
                                 std::to_string(year);
        rows.push_back({date + "  12:00:00", {"00:10:00", date + "  12:10:00", "1.00", "1"}, -1});
        if (++day > DaysInMonth(month, year)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    if (newestFirst)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

// One command of a measure; `fresh` names a file the command makes, removed before each run.
struct Command
{
    std::vector<std::string> arguments;
    std::string fresh;
};

struct Samples
{
    std::vector<double> seconds;
    std::vector<double> peakKb;
};

class CliBench
{
public:
    CliBench(fs::path folder, std::string cli) : folder_(std::move(folder)), cli_(std::move(cli)) {}

    // The files, made in a child process: a child's peak memory counts the driver's at the
    // moment it starts, so the driver never holds the rows itself.
    bool prepare()
    {
        const pid_t child = fork();
        if (child == 0) {
            write(path("full.data"), WriteListFile(connections(Rows)).bytes);
            write(path("wide.data"),
                  WriteListFile({StatRow{"", std::vector<std::string>(65535), -1}}).bytes);
            write(path("oldest.data"), WriteListFile(dayRows(false)).bytes);
            write(path("newest.data"), WriteListFile(dayRows(true)).bytes);
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            return false;
        // The same rows as CSV, and as a table of sqlite3 for its dumps.
        return once({cli_, "export", path("full.data"), "-o", path("full.csv")}) &&
               once({"sqlite3", path("rows.db"), ".import --csv " + path("full.csv") + " t"});
    }

    bool run()
    {
        const unsigned long long dataBytes = fs::file_size(path("full.data"));
        const unsigned long long csvBytes = fs::file_size(path("full.csv"));
        std::printf("ledgerix-cli: medians of %d runs; %zu rows, %llu bytes as a statistics file, "
                    "%llu bytes as CSV\n",
                    Runs, Rows, dataBytes, csvBytes);
        return summaryAgainstFloor() && exportsAgainstSqlite() && importAgainstSqlite() &&
               wideRow() && daysInEitherOrder();
    }

private:
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::string log() const { return path("child.log"); }

    static void write(const std::string& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    bool once(const std::vector<std::string>& arguments)
    {
        const ChildOutcome outcome = ChildRun::Run(arguments, {}, log());
        if (outcome.exitedNormally && outcome.exitCode == 0)
            return true;
        std::printf("%s failed (exit %d), see %s\n", arguments.front().c_str(), outcome.exitCode,
                    log().c_str());
        return false;
    }

    // Each command once a round, in turn, for Runs rounds after one that warms the caches.
    std::optional<std::vector<Samples>> measure(const std::vector<Command>& commands)
    {
        std::vector<Samples> samples(commands.size());
        for (int round = -1; round < Runs; ++round) {
            for (std::size_t c = 0; c < commands.size(); ++c) {
                if (!commands[c].fresh.empty())
                    fs::remove(commands[c].fresh);
                // Output goes to a new file: truncating the last one would be timed too.
                fs::remove(path("out.txt"));
                const ChildOutcome outcome =
                    ChildRun::Run(commands[c].arguments, {}, path("out.txt"));
                if (!outcome.exitedNormally || outcome.exitCode != 0) {
                    std::printf("%s failed (exit %d), see %s\n",
                                commands[c].arguments.front().c_str(), outcome.exitCode,
                                path("out.txt").c_str());
                    return std::nullopt;
                }
                if (round < 0)
                    continue;
                samples[c].seconds.push_back(outcome.seconds);
                samples[c].peakKb.push_back(static_cast<double>(outcome.maxRssKb));
            }
        }
        return samples;
    }

    bool summaryAgainstFloor()
    {
        const auto s = measure({{{cli_, "summary", path("full.data"), "--by", "month"}, {}},
                                {{LEDGERIX_BENCH_FLOOR, path("full.data")}, {}}});
        if (!s)
            return false;
        printRatio("summary --by month against the floor (read(2), ReadListIndex, digit sums)",
                   median((*s)[0].seconds), median((*s)[1].seconds), 1.5);
        return true;
    }

    bool exportsAgainstSqlite()
    {
        const auto s = measure({{{cli_, "export", path("full.data")}, {}},
                                {{"sqlite3", "-csv", path("rows.db"), Columns}, {}},
                                {{cli_, "export", path("full.data"), "--format", "json"}, {}},
                                {{"sqlite3", "-json", path("rows.db"), Columns}, {}}});
        if (!s)
            return false;
        printRatio("export (CSV) against sqlite3 -csv of the same five columns",
                   median((*s)[0].seconds), median((*s)[1].seconds), 0.5);
        printRatio("export --format json against sqlite3 -json of the same table",
                   median((*s)[2].seconds), median((*s)[3].seconds), 0.5);
        return true;
    }

    bool importAgainstSqlite()
    {
        const std::string data = path("imported.data");
        const std::string db = path("imported.db");
        const auto s = measure({{{cli_, "import", path("full.csv"), "-o", data}, data},
                                {{"sqlite3", db, ".import --csv " + path("full.csv") + " t"}, db},
                                {{cli_, "--version"}, {}},
                                // What the driver itself brings into a child's peak (see prepare).
                                {{"true"}, {}}});
        if (!s)
            return false;
        printRatio("import of the CSV against sqlite3 .import --csv into a new table",
                   median((*s)[0].seconds), median((*s)[1].seconds), 0.5);
        const double csvMiB = static_cast<double>(fs::file_size(path("full.csv"))) / (1 << 20);
        const double importMiB = median((*s)[0].peakKb) / 1024;
        const double versionMiB = median((*s)[2].peakKb) / 1024;
        const double goalMiB = versionMiB + 3 * csvMiB;
        std::printf("import's peak memory against --version's + 3x the CSV\n"
                    "    %.1f MiB against %.1f MiB + 3 x %.1f MiB = %.1f MiB (goal <=) %s\n"
                    "    (a child of this driver starts at %.1f MiB)\n",
                    importMiB, versionMiB, csvMiB, goalMiB, verdict(importMiB <= goalMiB),
                    median((*s)[3].peakKb) / 1024);
        return true;
    }

    bool wideRow()
    {
        const auto s = measure({{{cli_, "export", path("wide.data"), "--format", "json"}, {}}});
        if (!s)
            return false;
        const double ms = median((*s)[0].seconds) * 1e3;
        std::printf("export --format json of one row of 65535 empty sub-items\n"
                    "    %.2f ms (goal <= 50 ms) %s\n",
                    ms, verdict(ms <= 50));
        return true;
    }

    bool daysInEitherOrder()
    {
        const auto s = measure({{{cli_, "summary", path("newest.data"), "--by", "day"}, {}},
                                {{cli_, "summary", path("oldest.data"), "--by", "day"}, {}}});
        if (!s)
            return false;
        printRatio("summary --by day of 65535 days, newest first against oldest first",
                   median((*s)[0].seconds), median((*s)[1].seconds), 2);
        return true;
    }

    fs::path folder_;
    std::string cli_;
};

} // namespace

int main()
{
    const std::string cli = LEDGERIX_BENCH_CLI;
    if (cli.empty() || access(cli.c_str(), X_OK) != 0) {
        std::printf("ledgerix-cli: skipped, it is not built in this tree\n");
        return 0;
    }
    if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) {
        std::printf("ledgerix-cli: sqlite3 is missing (scripts/install-deps.sh bench)\n");
        return 1;
    }
    std::string pattern = (fs::temp_directory_path() / "ledgerix-cli-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    CliBench bench(folder, cli);
    const bool ok = bench.prepare() && bench.run();
    fs::remove_all(folder);
    return ok ? 0 : 1;
}
