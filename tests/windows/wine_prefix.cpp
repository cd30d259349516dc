/*
 * Each object copies the suite's template prefix into a temporary folder of its own, and every
 * command built here runs with that folder as WINEPREFIX. run waits for the program and then for
 * wineserver -w, so processes it left behind finish too. endAll kills with -k and then waits, and
 * the destructor calls it before folder_ is removed.
 */
#include "wine_prefix.h"

#include <utility>

namespace e2e {

WinePrefix::WinePrefix() {
    namespace fs = std::filesystem;
    // The prefix's drive letters are symbolic links, kept as they are.
    fs::copy(VIDA_WINE_PREFIX_TEMPLATE, folder_.path(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks |
                 fs::copy_options::overwrite_existing);
}

WinePrefix::~WinePrefix() {
    endAll();
}

void WinePrefix::endAll() {
    runWineserver("-k", std::chrono::seconds(10));
    // Killed processes may linger a moment, keeping their files and working
    // folders; the server ends only once they are gone.
    runWineserver("-w", std::chrono::seconds(30));
}

std::vector<std::string> WinePrefix::environment() const {
    return {"WINEPREFIX=" + folder_.path().string(), "WINEDEBUG=-all"};
}

GameCommand WinePrefix::command(std::vector<std::string> windowsCommand,
                                std::filesystem::path workDir) const {
    // wine goes first, so the Windows program and its arguments become wine's arguments.
    windowsCommand.insert(windowsCommand.begin(), "wine");
    GameCommand command;
    command.argv = std::move(windowsCommand);
    command.extraEnv = environment();
    command.workDir = std::move(workDir);
    command.focusByClick = true;
    return command;
}

std::optional<ExitStatus> WinePrefix::runWineserver(const std::string& option,
                                                    std::chrono::seconds limit) {
    LaunchPlan plan;
    plan.argv = {"wineserver", option};
    plan.extraEnv = environment();
    return ChildProcess(plan).waitForExit(limit);
}

std::optional<ExitStatus> WinePrefix::run(std::vector<std::string> windowsCommand,
                                          std::chrono::seconds limit) {
    LaunchPlan plan;
    // Only argv is taken from command; its focus setting and working folder are for game sessions.
    plan.argv = command(std::move(windowsCommand)).argv;
    plan.extraEnv = environment();
    // An empty DISPLAY gives the program no X display to open windows on.
    plan.extraEnv.push_back("DISPLAY=");
    plan.workDir = folder_.path();
    const auto status = ChildProcess(plan).waitForExit(limit);
    // If either wait gives no status, the whole run gives none, even when the program itself
    // exited.
    if (!status || !runWineserver("-w", limit)) {
        return std::nullopt;
    }
    return status;
}

}  // namespace e2e
