#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_dir.h"
#include "window_session.h"

namespace e2e {

// A Wine prefix of one test's own: a copy of the fresh prefix made for the
// suite, since making one takes Wine ten seconds. Tests can then run side by
// side, and every Wine process of the prefix ends when the object goes.
class WinePrefix {
public:
    WinePrefix();
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Starts a Windows program, or a shortcut through "start", in a game
    // session; the folder is the working folder, empty for the session's own.
    GameCommand command(std::vector<std::string> windowsCommand,
                        std::filesystem::path workDir = {}) const;
    // Runs a Windows program to its end, with no display, and then waits until
    // every process it left behind has ended too (an uninstaller, for one,
    // hands its work to a copy of itself and returns at once).
    std::optional<ExitStatus> run(std::vector<std::string> windowsCommand,
                                  std::chrono::seconds limit);
    // Ends every Wine process of the prefix, as shutting Windows down would.
    void endAll();
    // Where Windows' C: drive lies.
    std::filesystem::path driveC() const { return folder_.path() / "drive_c"; }
    // The file Wine keeps the machine's registry (HKEY_LOCAL_MACHINE) in,
    // written when the last of the prefix's programs has ended.
    std::filesystem::path machineRegistry() const { return folder_.path() / "system.reg"; }

private:
    std::vector<std::string> environment() const;
    std::optional<ExitStatus> runWineserver(const std::string& option, std::chrono::seconds limit);

    TempDir folder_;
};

}  // namespace e2e
