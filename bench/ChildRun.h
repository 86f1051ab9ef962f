#pragma once

#include <optional>
#include <string>
#include <vector>

// One run of a program as a child process, timed from just before it is spawned.
struct ChildOutcome
{
    bool exitedNormally = false;
    int exitCode = -1;
    double seconds = 0; // spawn to the child's end
    long maxRssKb = 0;  // the child's peak resident memory, see Run
    // What the child wrote to its report, in order: moments from the spawn, each with the
    // child's peak resident memory then.
    struct Report
    {
        double seconds = 0;
        long peakKb = 0;
    };
    std::vector<Report> reports;
};

class ChildRun
{
public:
    // `environment` entries ("NAME=value") replace the driver's own of the same name. Standard
    // output and error go to `outputPath`. When `reportPath` is given, the child is expected to
    // write there pairs of a CLOCK_MONOTONIC moment in nanoseconds and its peak resident memory
    // then in kB. That peak is the child's own: the system's maxRssKb counts the driver's memory
    // too, since the child starts out in it before it loads its program.
    static ChildOutcome Run(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment,
                            const std::string& outputPath, const std::string& reportPath = {});

    static long long MonotonicNanoseconds();
};
