#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>

#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

TEST(Startup, OpensItsWindowOnTheMainMenuAndWritesNothing) {
    WindowSession game;
    ASSERT_TRUE(game.start());
    const auto where = game.geometry();
    ASSERT_TRUE(where);
    EXPECT_EQ(where->x, 100);
    EXPECT_EQ(where->y, 100);
    const Layout layout{500, 500};
    const auto emptyCell = game.pictures().picture("E.bmp");
    ASSERT_TRUE(emptyCell) << "E.bmp is missing from the assets or not a 24-bit BMP";
    EXPECT_TRUE(game.waitFor(mainMenuScreen(layout, emptyCell)));

    // Standard output is a file here, so anything written reaches it at exit.
    game.tapKey(XK_s);
    const auto status = game.waitForExit(std::chrono::seconds(60));
    ASSERT_TRUE(status);
    EXPECT_EQ(game.output(), "");
}

}  // namespace
}  // namespace e2e
