#pragma once

#include <X11/Xlib.h>

#include <string>

namespace e2e {

// The test's own client connection to its X server.
class XConnection {
public:
    explicit XConnection(const std::string& displayName);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return display_; }
    Window root() const;
    // Waits until the server has handled every request sent so far.
    void sync() const;

private:
    Display* display_ = nullptr;
};

}  // namespace e2e
