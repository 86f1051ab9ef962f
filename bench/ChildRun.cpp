#include "bench/ChildRun.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides)
{
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> merged = overrides;
    for (char** entry = environ; *entry; ++entry) {
        const std::string own(*entry);
        bool replaced = false;
        for (const std::string& o : overrides)
            replaced = replaced || nameOf(o) == nameOf(own);
        if (!replaced)
            merged.push_back(own);
    }
    return merged;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

long long ChildRun::MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

ChildOutcome ChildRun::Run(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment,
                           const std::string& outputPath, const std::string& reportPath)
{
    std::vector<std::string> argv = arguments;
    std::vector<std::string> envp = mergedEnvironment(environment);
    std::vector<char*> argvPointers = pointers(argv);
    std::vector<char*> envpPointers = pointers(envp);
    if (!reportPath.empty())
        std::remove(reportPath.c_str());

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);

    ChildOutcome outcome;
    const long long start = MonotonicNanoseconds();
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv.front().c_str(), &files, nullptr,
                                     argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return outcome;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return outcome;
    outcome.seconds = static_cast<double>(MonotonicNanoseconds() - start) / 1e9;
    outcome.exitedNormally = WIFEXITED(status);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.maxRssKb = usage.ru_maxrss;

    if (!reportPath.empty()) {
        std::ifstream report(reportPath);
        long long moment = 0;
        long peakKb = 0;
        while (report >> moment >> peakKb)
            outcome.reports.push_back({static_cast<double>(moment - start) / 1e9, peakKb});
    }
    return outcome;
}
