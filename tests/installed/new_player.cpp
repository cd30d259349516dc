/*
 * Drives a game that has just started through a new player's path, sending keys and menu choices
 * to the window and waiting for each expected screen before the next input. Every step is a gtest
 * assertion, so the first screen that never appears stops the rest of the path.
 */
#include "new_player.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>

#include "game_probes.h"
#include "screen_checks.h"

namespace e2e {

void playAsANewPlayer(WindowSession& game, const std::optional<Raster>& emptyCellPicture) {
    using std::chrono::seconds;
    ASSERT_TRUE(game.waitFor(mainMenuScreen(game.layout(), emptyCellPicture)));
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(game.layout())));
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    // Waiting for this board pattern before playing keeps the first move from being sent before
    // the board in the drawings style is on screen.
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    ASSERT_TRUE(playsToAWinOfTheFirst(game, Style::Drawings));

    game.tapKey(XK_m);
    ASSERT_TRUE(game.waitFor(mainMenuScreen(game.layout(), emptyCellPicture)));
    game.tapKey(XK_2);
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    ASSERT_TRUE(playsAgainstComputer(game, Style::Drawings));

    // The clock starts before S is pressed, so the ten-second floor below counts from the request
    // to leave, farewell screen included.
    const auto asked = std::chrono::steady_clock::now();
    game.tapKey(XK_s);
    ASSERT_TRUE(game.waitFor(exitScreen(game.layout())));
    const auto status = game.waitForExit(seconds(90));
    ASSERT_TRUE(status) << "the game was still running 90 s after S";
    EXPECT_TRUE(status->exited && status->code == 0) << describe(*status);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, seconds(10))
        << "the farewell was cut short";
}

}  // namespace e2e
