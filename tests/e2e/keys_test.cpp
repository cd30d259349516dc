/*
 * Drives the game with key presses and checks three things: the digits start each mode from the
 * main menu, they do nothing during a game, and N and M work whether the key is given small or
 * capital. Every test starts from the fixture's main menu in drawings style. Board strings list
 * the rows top to bottom, separated by '/', so cell (0, 0) is the first character of the last
 * group.
 */
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawings_fixture.h"
#include "game_probes.h"
#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

class Keys : public DrawingsFromMainMenu {
protected:
    ::testing::AssertionResult startTwoPlayerGame() {
        game.tapKey(XK_1);
        if (auto r = game.waitFor(gameFrame(layout)); !r) {
            return r;
        }
        return clickAndSee(game, 1, 1, Style::Drawings, ".../.A./...");
    }
};

struct DigitCase {
    const char* name;
    KeySym key;
    std::function<::testing::AssertionResult(GameSession&, Style)> provesGame;
};

// gtest calls this to print a parameter, so failure messages name the case instead of dumping its
// bytes.
void PrintTo(const DigitCase& digit, std::ostream* out) {
    *out << digit.name;
}

class DigitKey : public Keys, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitKey, StartsItsGameFromTheMainMenu) {
    game.tapKey(GetParam().key);
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    EXPECT_TRUE(GetParam().provesGame(game, Style::Drawings));
}

// The name generator turns each case into the test's name: One, Two or Three.
INSTANTIATE_TEST_SUITE_P(Keys, DigitKey,
                         ::testing::Values(DigitCase{"One", XK_1, playsTwoPlayerGame},
                                           DigitCase{"Two", XK_2, playsAgainstComputer},
                                           DigitCase{"Three", XK_3, playsByItself}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, DigitsDuringAGameChangeNothing) {
    ASSERT_TRUE(startTwoPlayerGame());
    game.tapKey(XK_1);
    game.tapKey(XK_2);
    game.tapKey(XK_3);
    // After the three digits, the board must still hold only A's centre mark while the menu is
    // open.
    ASSERT_TRUE(game.openMenu());
    EXPECT_TRUE(game.holds(boardShows(layout, Style::Drawings, game.pictures(), ".../.A./...")));
    ASSERT_TRUE(game.closeMenu());
    // Still the same game of two people: B is to move, and no computer plays.
    ASSERT_TRUE(clickAndSee(game, 0, 0, Style::Drawings, ".../.A./B.."));
    EXPECT_TRUE(clickAndSee(game, 2, 2, Style::Drawings, "..A/.A./B.."));
}

// The parameter is passed to tapKey together with the key; the suite names the runs Capital for
// true and Small for false.
class ShiftableKey : public Keys, public ::testing::WithParamInterface<bool> {};

TEST_P(ShiftableKey, NStartsANewGameInTheSameMode) {
    ASSERT_TRUE(startTwoPlayerGame());
    ASSERT_TRUE(clickAndSee(game, 0, 0, Style::Drawings, ".../.A./B.."));
    game.tapKey(XK_n, GetParam());
    // N clears the board at once, so the test waits for three empty rows before it plays again.
    ASSERT_TRUE(game.waitFor(boardShows(layout, Style::Drawings, game.pictures(), ".../.../...")));
    // A new game of two people: A moves first again.
    EXPECT_TRUE(playsTwoPlayerGame(game, Style::Drawings));
}

TEST_P(ShiftableKey, MLeavesTheGameForTheMainMenu) {
    ASSERT_TRUE(startTwoPlayerGame());
    game.tapKey(XK_m, GetParam());
    ASSERT_TRUE(game.waitFor(mainMenu()));
    // Back outside a game, the digits choose one again, and it starts afresh.
    game.tapKey(XK_2);
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    EXPECT_TRUE(playsAgainstComputer(game, Style::Drawings));
}

INSTANTIATE_TEST_SUITE_P(Keys, ShiftableKey, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "Capital" : "Small");
});

}  // namespace
}  // namespace e2e
