#include "speech_dispatcher.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "polling.h"

namespace e2e {
namespace {

// The server's numbers for the priorities a client sets by name.
const char* const PRIORITY_NAMES[] = {"",     "IMPORTANT",    "MESSAGE",
                                      "TEXT", "NOTIFICATION", "PROGRESS"};

// Everything at the most detailed log level, where each queued message is
// written with its priority; the dummy module only, and no user settings. Its
// sound goes through libao, told to play nowhere (LIBAO_SETTINGS), so that no
// sound device or sound server is needed.
const char* const CONFIGURATION =
    "LogLevel 5\n"
    "AddModule \"dummy\" \"sd_dummy\" \"dummy.conf\"\n"
    "DefaultModule dummy\n"
    "AudioOutputMethod \"libao\"\n"
    "DefaultLanguage \"pt\"\n";
const char* const LIBAO_SETTINGS = "default_driver=null\n";

}  // namespace

std::optional<std::filesystem::path> SpeechDispatcher::program() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "speech-dispatcher";
        if (!folder.empty() && std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

SpeechDispatcher::SpeechDispatcher(const std::filesystem::path& program) {
    const std::filesystem::path root = folder_.path();
    std::filesystem::create_directories(root / "conf");
    std::filesystem::create_directories(root / "log");
    std::ofstream(root / "conf" / "speechd.conf") << CONFIGURATION;
    std::ofstream(root / ".libao") << LIBAO_SETTINGS;
    LaunchPlan plan;
    plan.argv = {program.string(),
                 "--run-single",
                 "--timeout",
                 "0",
                 "--communication-method",
                 "unix_socket",
                 "--socket-path",
                 (root / "speechd.sock").string(),
                 "--config-dir",
                 (root / "conf").string(),
                 "--log-dir",
                 (root / "log").string(),
                 "--log-level",
                 "5",
                 "--pid-file",
                 (root / "speechd.pid").string()};
    plan.workDir = root;
    // Whatever else it keeps for a user goes into the test's folder too.
    plan.extraEnv = {"HOME=" + root.string(), "XDG_RUNTIME_DIR=" + root.string(),
                     "XDG_CONFIG_HOME=" + (root / "config").string(),
                     "XDG_CACHE_HOME=" + (root / "cache").string()};
    plan.stdoutFile = root / "stdout";
    plan.stderrFile = root / "stderr";
    process_ = std::make_unique<ChildProcess>(plan);
    if (!pollUntil([&] { return std::filesystem::exists(root / "speechd.sock"); })) {
        throw std::runtime_error("speech-dispatcher made no socket: " +
                                 readOutput(root / "stderr"));
    }
}

SpeechDispatcher::~SpeechDispatcher() {
    process_->stop(std::chrono::seconds(5));
}

std::string SpeechDispatcher::address() const {
    return "unix_socket:" + (folder_.path() / "speechd.sock").string();
}

std::string SpeechDispatcher::log() const {
    return readOutput(folder_.path() / "log" / "speech-dispatcher.log");
}

std::vector<Heard> SpeechDispatcher::queued() const {
    static const std::regex QUEUED(R"(Queueing message \|(.*)\| with priority (\d))");
    std::vector<Heard> messages;
    std::stringstream lines(log());
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, QUEUED)) {
            const int priority = std::stoi(match[2]);
            messages.push_back(
                {match[1], priority >= 1 && priority <= 5 ? PRIORITY_NAMES[priority] : "?"});
        }
    }
    return messages;
}

}  // namespace e2e
