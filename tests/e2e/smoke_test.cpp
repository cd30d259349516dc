/*
 * Starts the game and checks the main menu: the window size, the background strip on the left and
 * the untinted empty-cell picture. Then it starts a two-player game with the 1 key and checks the
 * board's panels, its eight separating bars and the tinted centre cell. Finally it presses S and
 * expects a clean, unhurried exit.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

using std::chrono::seconds;

TEST(Smoke, StartsShowsTheBoardAndLeaves) {
    WindowSession game;
    ASSERT_TRUE(game.start());
    const auto emptyCell = game.pictures().picture("E.bmp");
    ASSERT_TRUE(emptyCell) << "E.bmp is missing from the assets or not a 24-bit BMP";

    // On the main menu, the picture at 350..450 must match E.bmp with no tint and a tolerance of
    // 0.
    ASSERT_TRUE(game.waitFor(::testing::AllOf(
        windowSize(500, 500), allPixels("background", {0, 0, 90, 500}, colours::BACKGROUND, 1),
        showsPicture("picture", {350, 350, 450, 450}, *emptyCell, Tint{}, 0))));

    game.tapKey(XK_1);
    // Each bar is four pixels wide around its line and spans 98..402, so together the bars frame
    // the nine 100-pixel cells between 100 and 400.
    ASSERT_TRUE(game.waitFor(::testing::AllOf(
        allPixels("top panel cells", {100, 410, 400, 420}, colours::PANEL, colours::TOLERANCE),
        allPixels("bottom panel cells", {100, 10, 400, 17}, colours::PANEL, colours::TOLERANCE),
        allPixels("top panel bars", {100, 490, 400, 500}, colours::BACKGROUND, 1),
        allPixels("bottom panel bars", {100, 0, 400, 10}, colours::BACKGROUND, 1),
        allPixels("bar at x 100", {98, 98, 102, 402}, colours::BACKGROUND, 1),
        allPixels("bar at x 200", {198, 98, 202, 402}, colours::BACKGROUND, 1),
        allPixels("bar at x 300", {298, 98, 302, 402}, colours::BACKGROUND, 1),
        allPixels("bar at x 400", {398, 98, 402, 402}, colours::BACKGROUND, 1),
        allPixels("bar at y 100", {98, 98, 402, 102}, colours::BACKGROUND, 1),
        allPixels("bar at y 200", {98, 198, 402, 202}, colours::BACKGROUND, 1),
        allPixels("bar at y 300", {98, 298, 402, 302}, colours::BACKGROUND, 1),
        allPixels("bar at y 400", {98, 398, 402, 402}, colours::BACKGROUND, 1),
        showsPicture("empty centre cell", {200, 200, 300, 300}, *emptyCell, BOARD_TINT, 3))));

    // Timed from just before S, so that the last check proves the game takes at least ten seconds
    // to close.
    const auto pressed = std::chrono::steady_clock::now();
    game.tapKey(XK_s);
    const auto status = game.waitForExit(seconds(40));
    ASSERT_TRUE(status) << "the game was still running 40 s after S";
    EXPECT_TRUE(status->exited && status->code == 0) << describe(*status);
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, seconds(10));
}

}  // namespace
}  // namespace e2e
