/*
 * Checks each of five ways to leave the game. Every case starts the game and waits for the main
 * menu, and cases marked fromAGame first open a game with the 2 key. The test then runs the case's
 * leave action and waits for the farewell screen. It sends a key and a click that must change
 * nothing, and expects the process to end with status 0 within 60 s. The exit must come no sooner
 * than 10 s after the request, with no output.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "game_session.h"
#include "game_texts.h"
#include "screen_checks.h"

namespace e2e {
namespace {

using std::chrono::seconds;

struct WayOut {
    const char* name;
    // When true, the test presses 2 and waits for the game frame before running leave.
    bool fromAGame;
    std::function<::testing::AssertionResult(GameSession&)> leave;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

::testing::AssertionResult pressing(GameSession& game, KeySym key, bool shifted) {
    // Always succeeds; it returns an AssertionResult only so that key presses share the leave
    // signature with game.choose.
    game.tapKey(key, shifted);
    return ::testing::AssertionSuccess();
}

class WaysOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, ShowsTheFarewellThenEndsWithStatusZeroTenSecondsLater) {
    const std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    ASSERT_TRUE(game.start());
    const Layout layout{500, 500};
    ASSERT_TRUE(game.waitFor(mainMenuScreen(layout, game.pictures().picture("E.bmp"))));
    if (GetParam().fromAGame) {
        game.tapKey(XK_2);
        ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    }

    const RasterMatcher farewell = farewellScreen(layout, game.ink());
    // Taken before leave runs, so the 10 s check counts from the request, including the wait for
    // the farewell.
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(GetParam().leave(game));
    ASSERT_TRUE(game.waitFor(farewell));
    // Input during the farewell changes nothing.
    game.tapKey(XK_n);
    game.click(250, 250);

    // The 60 s bound only catches a game that never ends; the timing rule itself is checked below.
    const auto status = game.waitForExit(seconds(60));
    ASSERT_TRUE(status) << "still running 60 s after being asked to leave";
    EXPECT_TRUE(status->exited && status->code == 0) << describe(*status);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, seconds(10));
    // The empty string means the game must print nothing at all, not even on exit.
    EXPECT_EQ(game.output(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Exit, WaysOut,
    ::testing::Values(WayOut{"SmallSFromTheMainMenu", false,
                             [](GameSession& game) { return pressing(game, XK_s, false); }},
                      WayOut{"CapitalSDuringAGame", true,
                             [](GameSession& game) { return pressing(game, XK_s, true); }},
                      WayOut{"EscapeDuringAGame", true,
                             [](GameSession& game) { return pressing(game, XK_Escape, false); }},
                      WayOut{"MenuEntryDuringAGame", true,
                             [](GameSession& game) { return game.choose(menu::SAIR); }},
                      WayOut{"MenuEntryFromTheMainMenu", false,
                             [](GameSession& game) { return game.choose(menu::SAIR); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
