/*
 * Starts a helper program for a test with fork and exec, and keeps hold of it until the object
 * goes. The constructor builds argv and the environment in the parent, makes any pipes
 * close-on-exec, and forks. In the child, becomeChild redirects the standard streams and execs.
 * The parent keeps the non-blocking read end of the output pipe and the write end of the input
 * pipe. pipedOutput and readLine gather output into piped_, and writeLine feeds input. reap caches
 * the exit status in status_, so running, waitForExit and stop can ask again after the process is
 * gone.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void becomeChild(const LaunchPlan& plan, char* const* argv, char* const* envp,
                              pid_t parent, int pipeEnd, int inputEnd) {
    // The kernel sends SIGKILL to this process when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no signal will ever come, so the child quits at
    // once.
    if (getppid() != parent) {
        _exit(126);
    }
    // The distinct exit codes 126, 125, 124 and 127 tell the parent which step failed: parent
    // check, chdir, redirection or exec.
    if (!plan.workDir.empty() && chdir(plan.workDir.c_str()) != 0) {
        _exit(125);
    }
    // An empty path sends the stream to /dev/null; a named file is created or truncated with mode
    // 0644.
    auto redirect = [](const std::filesystem::path& file, int fd) {
        const char* path = file.empty() ? "/dev/null" : file.c_str();
        const int opened = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (opened < 0 || dup2(opened, fd) < 0) {
            _exit(124);
        }
        close(opened);
    };
    // The pipe end was made close-on-exec, but the copy dup2 puts on standard output lacks that
    // flag, so it survives exec.
    if (pipeEnd >= 0) {
        if (dup2(pipeEnd, STDOUT_FILENO) < 0) {
            _exit(124);
        }
    } else {
        redirect(plan.stdoutFile, STDOUT_FILENO);
    }
    redirect(plan.stderrFile, STDERR_FILENO);
    // Without a pipe, the child's reads get end of file at once instead of waiting on the test's
    // terminal.
    const int input = inputEnd >= 0 ? inputEnd : open("/dev/null", O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0) {
        _exit(124);
    }
    if (plan.inheritedFd >= 0) {
        // Clearing FD_CLOEXEC keeps this one descriptor open in the new program.
        fcntl(plan.inheritedFd, F_SETFD, 0);
    }
    // execvpe searches PATH for argv[0] and uses the prepared environment; it returns only on
    // failure.
    execvpe(argv[0], argv, envp);
    _exit(127);
}

// Copies this process's environment, drops each entry whose name is also set in extra, then
// appends extra. With extra {"DISPLAY=:5"}, an inherited "DISPLAY=:0" is dropped and "DISPLAY=:5"
// is added.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    auto overridden = [&extra](const std::string& entry) {
        // The name keeps its '=', so "PATH=" does not match an extra entry starting "PATHX=".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        for (const std::string& e : extra) {
            if (e.compare(0, name.size(), name) == 0) {
                return true;
            }
        }
        return false;
    };
    for (char** e = environ; *e != nullptr; ++e) {
        if (!overridden(*e)) {
            env.emplace_back(*e);
        }
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The pointers lead into the strings' buffers, so the strings must stay alive and unchanged while
// the pointers are used; the closing null ends the list as exec expects.
std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) {
        pointers.push_back(const_cast<char*>(s.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

// A missing file leaves the stream failed, which yields an empty string.
std::string readOutput(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string describe(const ExitStatus& status) {
    return status.exited ? "exit status " + std::to_string(status.code)
                         : "killed by signal " + std::to_string(status.code);
}

ChildProcess::ChildProcess(const LaunchPlan& plan) {
    if (plan.argv.empty()) {
        throw std::invalid_argument("no program to launch");
    }
    // Built before fork, so the child only reads memory that is already prepared and allocates
    // nothing.
    const std::vector<char*> argv = pointersTo(plan.argv);
    const std::vector<std::string> env = environmentWith(plan.extraEnv);
    const std::vector<char*> envp = pointersTo(env);
    int ends[2] = {-1, -1};
    int inputEnds[2] = {-1, -1};
    auto closeAll = [&] {
        for (const int end : {ends[0], ends[1], inputEnds[0], inputEnds[1]}) {
            if (end >= 0) {
                close(end);
            }
        }
    };
    // Close-on-exec keeps the parent's pipe ends out of the child after exec. If the child held
    // the input's write end, closing it in the parent would never give the child end of file.
    if ((plan.stdoutPipe && pipe2(ends, O_CLOEXEC) != 0) ||
        (plan.stdinPipe && pipe2(inputEnds, O_CLOEXEC) != 0)) {
        closeAll();
        throw std::runtime_error("cannot create the child's pipes");
    }
    // Taken before fork so the child can compare getppid with it.
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        closeAll();
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        // becomeChild never returns, so the child never runs the parent's code below.
        becomeChild(plan, argv.data(), envp.data(), parent, ends[1], inputEnds[0]);
    }
    // The parent drops the child's ends; otherwise the output pipe would never reach end of file,
    // since the parent would still hold a writer.
    if (plan.stdoutPipe) {
        close(ends[1]);
        pipe_ = ends[0];
        // With the read end non-blocking, pipedOutput's loop stops when the pipe is empty instead
        // of waiting.
        fcntl(pipe_, F_SETFL, O_NONBLOCK);
    }
    if (plan.stdinPipe) {
        close(inputEnds[0]);
        input_ = inputEnds[1];
    }
}

ChildProcess::~ChildProcess() {
    // A child that takes commands ends when its input does.
    if (input_ >= 0) {
        // Closing the input gives the child end of file; it then has 5 s to finish before stop
        // sends SIGTERM.
        close(input_);
        waitForExit(std::chrono::seconds(5));
    }
    stop(std::chrono::seconds(2));
    if (pipe_ >= 0) {
        close(pipe_);
    }
}

// Reads until read returns 0 at end of file, or -1 when nothing more is waiting. piped_ keeps
// everything ever read, so each call returns the whole output so far.
std::string ChildProcess::pipedOutput() {
    char chunk[4096];
    ssize_t got = 0;
    while (pipe_ >= 0 && (got = read(pipe_, chunk, sizeof chunk)) > 0) {
        piped_.append(chunk, static_cast<std::size_t>(got));
    }
    return piped_;
}

// Lines are cut from piped_ starting at lineStart_, so each line is returned once while
// pipedOutput still returns all output. Between tries, poll waits for no longer than the time
// left.
std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pipedOutput();
        const std::size_t end = piped_.find('\n', lineStart_);
        if (end != std::string::npos) {
            std::string line = piped_.substr(lineStart_, end - lineStart_);
            lineStart_ = end + 1;
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A limit of zero or less still gets one look at output already read.
        if (pipe_ < 0 || left.count() <= 0) {
            return std::nullopt;
        }
        pollfd waiting{pipe_, POLLIN, 0};
        // A hang-up with nothing to read: the child has closed its end.
        if (poll(&waiting, 1, static_cast<int>(left.count())) > 0 &&
            (waiting.revents & POLLIN) == 0) {
            return std::nullopt;
        }
    }
}

// The static runs once, on the first call, and makes SIGPIPE ignored for the whole test process; a
// write to a child that has gone then returns -1.
bool ChildProcess::writeLine(const std::string& line) {
    // A child that has gone must fail the write, not end the test with SIGPIPE.
    static const bool pipeSignalIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeSignalIgnored;
    const std::string whole = line + "\n";
    std::size_t written = 0;
    // Loops because write may take only part of the line.
    while (input_ >= 0 && written < whole.size()) {
        const ssize_t n = write(input_, whole.data() + written, whole.size() - written);
        if (n < 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return input_ >= 0;
}

// waitpid reports a child only once, so a cached status answers at once. With WNOHANG, waitpid
// returns 0 while the child still runs, which gives false.
bool ChildProcess::reap(int options) {
    if (status_) {
        return true;
    }
    int raw = 0;
    if (waitpid(pid_, &raw, options) != pid_) {
        return false;
    }
    status_ =
        WIFEXITED(raw) ? ExitStatus{true, WEXITSTATUS(raw)} : ExitStatus{false, WTERMSIG(raw)};
    return true;
}

bool ChildProcess::running() {
    return !reap(WNOHANG);
}

std::optional<ExitStatus> ChildProcess::waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        // Polls every 20 ms because waitpid offers no timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

// If the child outlasts the grace period, SIGKILL follows, and a blocking reap waits until the
// child is gone so that its status is collected.
void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (!running()) {
        return;
    }
    kill(pid_, SIGTERM);
    if (!waitForExit(grace)) {
        kill(pid_, SIGKILL);
        reap(0);
    }
}

}  // namespace e2e
