#include "x_connection.h"

#include <stdexcept>

namespace e2e {
namespace {

// The game's windows, its menus above all, come and go while the test looks at
// them; a request on a window that has just vanished is expected, not fatal.
int tolerateVanishedWindows(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

XConnection::XConnection(const std::string& displayName) {
    XSetErrorHandler(tolerateVanishedWindows);
    display_ = XOpenDisplay(displayName.c_str());
    if (display_ == nullptr) {
        throw std::runtime_error("cannot connect to X display " + displayName);
    }
}

XConnection::~XConnection() {
    XCloseDisplay(display_);
}

Window XConnection::root() const {
    return DefaultRootWindow(display_);
}

void XConnection::sync() const {
    XSync(display_, False);
}

}  // namespace e2e
