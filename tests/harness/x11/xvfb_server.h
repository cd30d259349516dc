#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"

namespace e2e {

// A virtual X server of its own for one test, so tests can run side by side.
// Xvfb picks a free display number itself and reports it once it accepts clients.
class XvfbServer {
public:
    explicit XvfbServer(const std::filesystem::path& logFile);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& displayName() const { return displayName_; }

private:
    std::unique_ptr<ChildProcess> process_;
    std::string displayName_;
};

}  // namespace e2e
