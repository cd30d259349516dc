#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace e2e {

// A sentence as a speech server got it, with the priority it was given, as
// the protocol names it: "MESSAGE", "TEXT"...
struct Heard {
    std::string text;
    std::string priority;
    bool operator==(const Heard& other) const {
        return text == other.text && priority == other.priority;
    }
};

// A speech server as the game meets it: a Unix socket that speaks enough of
// speech-dispatcher's protocol (SSIP) to take a client's settings and
// messages, and keeps what it was asked to say, in order, instead of
// speaking it.
class SpeechServer {
public:
    SpeechServer();
    ~SpeechServer();
    SpeechServer(const SpeechServer&) = delete;
    SpeechServer& operator=(const SpeechServer&) = delete;

    // The value of SPEECHD_ADDRESS that names this server.
    std::string address() const;

    // The messages so far, with their priorities; their texts alone; and
    // every command line received, in upper case.
    std::vector<Heard> heard() const;
    std::vector<std::string> spoken() const;
    std::vector<std::string> commands() const;

private:
    void serve();
    void converse(int client);

    TempDir folder_;
    std::filesystem::path socketPath_;
    int listener_ = -1;
    int wakeUp_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
    std::vector<std::string> commands_;
    std::thread thread_;
};

}  // namespace e2e
