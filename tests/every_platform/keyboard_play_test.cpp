// Played without a mouse: the arrows move a cursor over the board and Enter
// places the mark there. Until an arrow is pressed, nothing of it shows.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <memory>

#include "game_probes.h"
#include "game_session.h"
#include "screen_checks.h"

namespace e2e {
namespace {

class KeyboardPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor(mainMenuScreen(layout, game.pictures().picture("E.bmp"))));
    }

    RasterMatcher board(const std::string& expected) const {
        return boardShows(game, Style::Pictures, expected);
    }

    std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    const Layout layout{500, 500};
};

TEST_F(KeyboardPlay, TwoPlayersPlayAWholeGameByKeysAlone) {
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(gameFrame(layout), board(".../.../..."), noCursorFrame(layout))));
    ASSERT_TRUE(playsTwoPlayerGameToAWinByKeys(game, Style::Pictures));
    // A new game keeps the cursor where it was.
    game.tapKey(XK_n);
    EXPECT_TRUE(game.waitFor(
        ::testing::AllOf(board(".../.../..."), cursorFrame(layout, 0, 2), noWinBanner(layout))));
}

TEST_F(KeyboardPlay, APersonPlaysTheComputerToTheEndByKeysAlone) {
    game.tapKey(XK_2);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(gameFrame(layout), board(".../.../..."))));
    EXPECT_TRUE(playsAgainstComputerToTheEndByKeys(game));
}

TEST_F(KeyboardPlay, OnTheMainMenuArrowsEnterAndSpaceChangeNothing) {
    const auto before = game.shot();
    ASSERT_TRUE(before);
    for (unsigned long key : {XK_Up, XK_Left, XK_Return, XK_space, XK_Down, XK_Right}) {
        game.tapKey(key);
    }
    // The menu shows only after the keys before it were handled.
    ASSERT_TRUE(game.openMenu());
    ASSERT_TRUE(game.closeMenu());
    EXPECT_TRUE(game.waitFor(sameAs("the main menu as it was", {0, 0, 500, 500}, *before)));

    // In a game, Enter and Space place nothing until an arrow shows the cursor;
    // the first arrow shows it on the centre, still free.
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(gameFrame(layout), board(".../.../..."))));
    game.tapKey(XK_Return);
    game.tapKey(XK_space);
    game.tapKey(XK_Up);
    EXPECT_TRUE(game.waitFor(::testing::AllOf(board(".../.../..."), cursorFrame(layout, 1, 1))));
}

TEST_F(KeyboardPlay, TheCursorHidesWhenTheMouseMarksAndOnTheMainMenu) {
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(gameFrame(layout)));
    game.tapKey(XK_Right);
    ASSERT_TRUE(game.waitFor(cursorFrame(layout, 1, 1)));
    game.tapKey(XK_Right);
    game.tapKey(XK_Right);
    ASSERT_TRUE(game.waitFor(cursorFrame(layout, 2, 1)));
    // A click plays as always, and the cursor goes.
    game.clickCell(0, 0);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(board(".../.../X.."), noCursorFrame(layout))));
    // Space works as Enter does; the cursor comes back on the centre.
    game.tapKey(XK_Left);
    game.tapKey(XK_space);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(board(".../.O./X.."), cursorFrame(layout, 1, 1))));
    // Enter on a taken cell places nothing: A still moves next, at the edge
    // the cursor stopped at.
    game.tapKey(XK_Return);
    for (int i = 0; i < 3; ++i) {
        game.tapKey(XK_Down);
    }
    game.tapKey(XK_Return);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(board(".../.O./XX."), cursorFrame(layout, 1, 0))));

    game.tapKey(XK_m);
    ASSERT_TRUE(game.waitFor(mainMenuScreen(layout, game.pictures().picture("E.bmp"))));
    EXPECT_TRUE(game.holds(noCursorFrame(layout)));
    game.tapKey(XK_1);
    EXPECT_TRUE(game.waitFor(
        ::testing::AllOf(gameFrame(layout), board(".../.../..."), noCursorFrame(layout))));
}

}  // namespace
}  // namespace e2e
