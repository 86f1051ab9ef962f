#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

// Runs the fault helper (or another program) in a child process with its standard output on
// a pipe (its diagnostics go to our standard error), so that a test can limit, kill and
// measure it. Waits are bounded: a child that outlives them is killed.
class ChildProcess
{
public:
    struct Options
    {
        // Run as nobody (uid and gid 65534) through setpriv when we are root, since root
        // ignores permissions; an unprivileged user runs the program as itself.
        bool unprivileged = false;
        rlim_t fileSizeLimit = RLIM_INFINITY;     // SIGXFSZ is ignored, so a write just fails
        rlim_t addressSpaceLimit = RLIM_INFINITY; // memory the child may map in all
        std::string home;                         // HOME for the child, when not empty
    };

    struct Outcome
    {
        bool exited = false; // by exit(); otherwise killed by `signal`
        int exitCode = -1;
        int signal = 0;
        bool timedOut = false;
        long maxRssKb = 0; // the child's peak resident memory
        std::string output;
    };

    // The test-only helper program built beside the test.
    static std::string helperPath();

    ChildProcess() = default;
    ~ChildProcess(); // kills and reaps a child still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool start(const std::vector<std::string>& arguments, const Options& options);
    bool start(const std::vector<std::string>& arguments) { return start(arguments, Options{}); }
    // Reads the output until it holds `text`; false after `timeoutMs` or when the child ended.
    bool waitForOutput(const std::string& text, int timeoutMs);
    void kill();                 // SIGKILL
    Outcome wait(int timeoutMs); // kills the child when it does not end in time

    // Runs the helper with `arguments` to its end.
    static Outcome runHelper(const std::vector<std::string>& arguments, const Options& options,
                             int timeoutMs = 30000);

    const std::string& output() const { return output_; }

private:
    // Moves what the pipe holds into output_, waiting at most `timeoutMs` for something:
    // 1 when bytes came, 0 when none did, -1 when the pipe is closed.
    int readSome(int timeoutMs);

    pid_t pid_ = -1;
    int pipe_ = -1;
    std::string output_;
};
