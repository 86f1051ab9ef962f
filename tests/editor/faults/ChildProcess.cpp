#include "tests/editor/faults/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

std::string ChildProcess::helperPath()
{
    return LEDGERIX_FAULTS_HELPER;
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0)
        ::close(pipe_);
}

bool ChildProcess::start(const std::vector<std::string>& arguments, const Options& options)
{
    if (pid_ > 0 || arguments.empty())
        return false;

    // Everything the child needs is prepared here: between fork and exec only
    // async-signal-safe calls are made.
    std::vector<std::string> argv;
    if (options.unprivileged && ::geteuid() == 0)
        argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!options.home.empty() && (entry.starts_with("HOME=") || entry.starts_with("TMPDIR=") ||
                                      entry.starts_with("XDG_RUNTIME_DIR=")))
            continue;
        env.push_back(entry);
    }
    if (!options.home.empty()) {
        env.push_back("HOME=" + options.home);
        env.push_back("TMPDIR=" + options.home);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
    const rlimit memory{options.addressSpaceLimit, options.addressSpaceLimit};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::signal(SIGXFSZ, SIG_IGN);
        if (options.fileSizeLimit != RLIM_INFINITY)
            ::setrlimit(RLIMIT_FSIZE, &limit);
        if (options.addressSpaceLimit != RLIM_INFINITY)
            ::setrlimit(RLIMIT_AS, &memory);
        ::execvpe(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    pid_ = pid;
    pipe_ = fds[0];
    output_.clear();
    return true;
}

int ChildProcess::readSome(int timeoutMs)
{
    if (pipe_ < 0)
        return -1;
    pollfd p{pipe_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    if (ready <= 0)
        return 0;
    char buffer[4096];
    const ssize_t n = ::read(pipe_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
        return 0;
    if (n <= 0) {
        ::close(pipe_); // the child closed its end
        pipe_ = -1;
        return -1;
    }
    output_.append(buffer, static_cast<std::size_t>(n));
    return 1;
}

bool ChildProcess::waitForOutput(const std::string& text, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (output_.find(text) == std::string::npos)
        if (msLeft(deadline) == 0 || readSome(msLeft(deadline)) < 0)
            return output_.find(text) != std::string::npos;
    return true;
}

void ChildProcess::kill()
{
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
}

ChildProcess::Outcome ChildProcess::wait(int timeoutMs)
{
    Outcome outcome;
    if (pid_ <= 0)
        return outcome;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pipe_ >= 0 && msLeft(deadline) > 0)
        readSome(msLeft(deadline));
    int status = 0;
    rusage usage = {};
    pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
    while (done == 0 && msLeft(deadline) > 0) {
        ::usleep(1000);
        done = ::wait4(pid_, &status, WNOHANG, &usage);
    }
    if (done == 0) {
        outcome.timedOut = true;
        ::kill(pid_, SIGKILL);
        done = ::wait4(pid_, &status, 0, &usage);
    }
    pid_ = -1;
    while (readSome(0) > 0) {
    }
    if (done > 0) {
        outcome.exited = WIFEXITED(status);
        outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
        outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        outcome.maxRssKb = usage.ru_maxrss;
    }
    outcome.output = output_;
    return outcome;
}

ChildProcess::Outcome ChildProcess::runHelper(const std::vector<std::string>& arguments,
                                              const Options& options, int timeoutMs)
{
    std::vector<std::string> all{helperPath()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    ChildProcess child;
    if (!child.start(all, options))
        return {};
    return child.wait(timeoutMs);
}
