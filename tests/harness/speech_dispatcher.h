#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "speech_server.h"
#include "temp_dir.h"

namespace e2e {

// Debian's own speech-dispatcher, run for one test: alone (single-run mode),
// on a socket, configuration and log folder of the test's own, speaking
// through its dummy module, which needs no sound device. What it queued is
// read back from its own log.
class SpeechDispatcher {
public:
    // The installed server, if there is one on the PATH.
    static std::optional<std::filesystem::path> program();

    // Starts the server and waits for its socket; throws if it never comes.
    explicit SpeechDispatcher(const std::filesystem::path& program);
    ~SpeechDispatcher();
    SpeechDispatcher(const SpeechDispatcher&) = delete;
    SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

    // The value of SPEECHD_ADDRESS that names this server.
    std::string address() const;

    // Each message the server queued, with its priority, as its log says.
    std::vector<Heard> queued() const;

    // The server's log, for a failure's message.
    std::string log() const;

private:
    TempDir folder_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
