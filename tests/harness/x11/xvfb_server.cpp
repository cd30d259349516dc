#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace e2e {
namespace {

constexpr auto START_LIMIT = std::chrono::seconds(30);

// Xvfb writes the display number and a newline to the descriptor once it is ready.
std::string readDisplayNumber(int fd) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            throw std::runtime_error("Xvfb did not report a display within 30 s");
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            throw std::runtime_error("Xvfb closed its display pipe without a number");
        }
        number += c;
    }
    number.pop_back();
    return number;
}

}  // namespace

XvfbServer::XvfbServer(const std::filesystem::path& logFile) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create the display pipe");
    }
    LaunchPlan plan;
    // -noreset: the server would otherwise reset whenever its last client leaves,
    // and a client that connects during the reset is refused.
    plan.argv = {"Xvfb",    "-displayfd", std::to_string(fds[1]), "-noreset", "-nolisten", "tcp",
                 "-screen", "0",          "1280x1024x24"};
    plan.stderrFile = logFile;
    plan.inheritedFd = fds[1];
    try {
        process_ = std::make_unique<ChildProcess>(plan);
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    close(fds[1]);
    try {
        displayName_ = ":" + readDisplayNumber(fds[0]);
    } catch (...) {
        close(fds[0]);
        throw;
    }
    close(fds[0]);
}

XvfbServer::~XvfbServer() {
    process_->stop(std::chrono::seconds(5));
}

}  // namespace e2e
