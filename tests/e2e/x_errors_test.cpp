// The harness's X connection tells the errors that vanishing windows bring
// from those of a faulty request of its own, which fail the running test.
// Google Test comes before Xlib, whose macros None and Bool would spoil it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <functional>
#include <memory>

#include "temp_dir.h"
#include "x_connection.h"
#include "xvfb_server.h"

namespace e2e {
namespace {

class XErrors : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<XvfbServer>(folder.path() / "xvfb.log");
        x = std::make_unique<XConnection>(server->displayName());
        window = XCreateSimpleWindow(x->display(), x->root(), 0, 0, 20, 20, 0, 0, 0);
        x->sync();
    }

    TempDir folder;
    std::unique_ptr<XvfbServer> server;
    std::unique_ptr<XConnection> x;
    Window window = 0;
};

TEST_F(XErrors, AFaultyRequestFailsTheTestNamingTheRequestAndTheError) {
    // A window cannot be made zero pixels wide: BadValue (2) for ConfigureWindow (12).
    XResizeWindow(x->display(), window, 0, 20);
    EXPECT_NONFATAL_FAILURE(x->sync(),
                            "error code 2 (BadValue (integer parameter out of range for "
                            "operation)) for request code 12 (X_ConfigureWindow)");
}

TEST_F(XErrors, ThoseOfVanishedWindowsAreTolerated) {
    const struct {
        const char* name;
        std::function<void(Display*, Window)> request;
    } cases[] = {
        {"capturing an unmapped window (BadMatch)",
         [](Display* display, Window w) {
             EXPECT_EQ(XGetImage(display, w, 0, 0, 20, 20, AllPlanes, ZPixmap), nullptr);
         }},
        {"asking after a destroyed window (BadWindow)",
         [](Display* display, Window w) {
             XDestroyWindow(display, w);
             XWindowAttributes attributes{};
             EXPECT_EQ(XGetWindowAttributes(display, w, &attributes), 0);
         }},
        {"capturing a destroyed window (BadDrawable)",
         [](Display* display, Window w) {
             XDestroyWindow(display, w);
             EXPECT_EQ(XGetImage(display, w, 0, 0, 20, 20, AllPlanes, ZPixmap), nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Window w = XCreateSimpleWindow(x->display(), x->root(), 0, 0, 20, 20, 0, 0, 0);
        c.request(x->display(), w);
        x->sync();
    }
    EXPECT_FALSE(HasNonfatalFailure()) << "a vanished window's error failed the test";
}

}  // namespace
}  // namespace e2e
