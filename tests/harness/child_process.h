#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct LaunchPlan {
    std::vector<std::string> argv;
    std::filesystem::path workDir;
    std::vector<std::string> extraEnv;  // "NAME=value" entries added to this process's environment
    std::filesystem::path stdoutFile;
    // Standard output through a pipe instead, as a desktop's journal takes it:
    // what the child has not flushed stays in its buffer.
    bool stdoutPipe = false;
    // Standard input through a pipe, for a child that takes commands;
    // otherwise it reads from /dev/null.
    bool stdinPipe = false;
    std::filesystem::path stderrFile;
    int inheritedFd = -1;  // kept open across exec, e.g. for Xvfb's -displayfd
};

struct ExitStatus {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // exit code, or the signal number
};

std::string describe(const ExitStatus& status);

// All a child wrote to one of its output files; empty if there is none.
std::string readOutput(const std::filesystem::path& file);

// A child that cannot outlive its test: it is killed when this object goes, and
// also by the kernel should the test process itself die first.
class ChildProcess {
public:
    explicit ChildProcess(const LaunchPlan& plan);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds limit);
    // All the child has written to its standard output pipe so far; never
    // waits for more.
    std::string pipedOutput();
    // The next whole line from the child's standard output pipe, without its
    // line end; nothing if none came within the limit.
    std::optional<std::string> readLine(std::chrono::milliseconds limit);
    // Writes a line to the child's standard input pipe; false if it is gone.
    bool writeLine(const std::string& line);

    // Asks politely first, so that servers can remove their lock files.
    void stop(std::chrono::milliseconds grace);

private:
    bool reap(int options);

    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
    int pipe_ = -1;   // the read end of the standard output pipe
    int input_ = -1;  // the write end of the standard input pipe
    std::string piped_;
    std::size_t lineStart_ = 0;  // where readLine goes on in piped_
};

}  // namespace e2e
