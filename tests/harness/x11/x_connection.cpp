// Google Test comes before Xlib, whose macros None and Bool would spoil it.
#include <gtest/gtest.h>

#include "x_connection.h"

#include <X11/Xproto.h>

#include <stdexcept>
#include <string>

namespace e2e {
namespace {

// The game's windows, its menus above all, come and go while the test looks
// at them: a request on a window that has just vanished is expected, and so
// is a capture of a window that was unmapped on its way out.
bool causedByAVanishedWindow(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable ||
           (error.error_code == BadMatch && error.request_code == X_GetImage);
}

std::string describe(Display* display, const XErrorEvent& error) {
    char text[256] = "";
    XGetErrorText(display, error.error_code, text, sizeof text);
    const std::string code = std::to_string(error.request_code);
    char request[128] = "";
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), "an extension's request", request,
                          sizeof request);
    return "the X server refused a request of the test's own: error code " +
           std::to_string(error.error_code) + " (" + text + ") for request code " + code + " (" +
           request + "), minor code " + std::to_string(error.minor_code) + ", resource " +
           std::to_string(error.resourceid);
}

// Any other error is the harness's own fault: it fails the running test at
// once with its codes, rather than later as a vague time-out. Xlib forbids
// requests here; the error texts come from its local database.
int failOnUnexpectedErrors(Display* display, XErrorEvent* error) {
    if (!causedByAVanishedWindow(*error)) {
        ADD_FAILURE() << describe(display, *error);
    }
    return 0;
}

}  // namespace

XConnection::XConnection(const std::string& displayName) {
    XSetErrorHandler(failOnUnexpectedErrors);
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
