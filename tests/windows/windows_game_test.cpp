// The Windows program, run by Wine on an X server of the test's own, played
// as on Linux with real clicks, keys and menu choices, its pixels read back.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game_probes.h"
#include "game_texts.h"
#include "screen_checks.h"
#include "window_session.h"
#include "wine_prefix.h"

namespace e2e {
namespace {

using std::chrono::seconds;

const Layout LAYOUT{500, 500};

// The Wine prefix outlives the game session, which ends its process first.
class WindowsGame : public ::testing::Test {
protected:
    WinePrefix wine;
};

TEST_F(WindowsGame, OpensOnTheMainMenuWithItsPictureAndTexts) {
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(
        game.waitFor(::testing::AllOf(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp")),
                                      mainMenuTexts(LAYOUT, game.ink()))));
    EXPECT_EQ(game.output(), "");
}

TEST_F(WindowsGame, TwoPlayersPlayToTheWinnerBannerAndNStartsAgain) {
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(
        ::testing::AllOf(gameFrame(LAYOUT), boardShows(game, Style::Pictures, ".../.../..."),
                         bottomPanelTexts(LAYOUT, game.ink(), GameMode::PlayerVsPlayer))));
    // The drawings style: no board colour is black, so the banner shows clearly.
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    // N takes the mark away: the game starts again.
    ASSERT_TRUE(clickAndSee(game, 1, 1, Style::Drawings, ".../.A./..."));
    game.tapKey(XK_n);
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    // A takes the left column while B plays elsewhere.
    for (const auto& [column, row, expected] :
         {std::tuple{0, 0, ".../.../A.."}, std::tuple{1, 1, ".../.B./A.."},
          std::tuple{0, 1, ".../AB./A.."}, std::tuple{2, 2, "..B/AB./A.."}}) {
        ASSERT_TRUE(clickAndSee(game, column, row, Style::Drawings, expected));
    }
    game.clickCell(0, 2);
    const RasterMatcher won =
        ::testing::AllOf(boardShows(game, Style::Drawings, "A.B/AB./A.."), winBanner(LAYOUT),
                         bannerTexts(LAYOUT, game.ink(), Player::A));
    ASSERT_TRUE(game.waitFor(won));

    // As on Linux, clicks leave the won board as it is: only a key, a menu
    // choice or a change of the window starts the next game.
    game.clickCell(2, 0);
    game.clickCell(1, 2);
    ASSERT_TRUE(game.openMenu());
    ASSERT_TRUE(game.holds(won));
    ASSERT_TRUE(game.closeMenu());

    // Closing the menu changed the window, which after a win may already have
    // started the next game; N starts it whatever came before, and the menu,
    // drawn only after the frame N asked for, shows the fresh board.
    game.tapKey(XK_n);
    ASSERT_TRUE(game.openMenu());
    ASSERT_TRUE(game.holds(
        ::testing::AllOf(boardShows(game, Style::Drawings, ".../.../..."), noWinBanner(LAYOUT))));
    ASSERT_TRUE(game.closeMenu());
    EXPECT_TRUE(playsTwoPlayerGame(game, Style::Drawings));
}

TEST_F(WindowsGame, TwoPlayersPlayAWholeGameByKeysAlone) {
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(gameFrame(LAYOUT),
                                              boardShows(game, Style::Pictures, ".../.../..."),
                                              noCursorFrame(LAYOUT))));
    EXPECT_TRUE(playsTwoPlayerGameToAWinByKeys(game, Style::Pictures));
}

TEST_F(WindowsGame, ComputersPlayByThemselvesToTheEndAndStay) {
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    ASSERT_NO_FATAL_FAILURE(watchComputersPlayToTheEnd(game));
}

TEST_F(WindowsGame, AMissingEmptyCellPictureIsReportedOnItsOwnLineAndTheGameGoesOn) {
    WindowSession game(GamePictures::fromAssets().without("E.bmp"),
                       wine.command({VIDA_WINDOWS_PROGRAM}));
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(playsWithoutTheEmptyCellPicture(game));
    // Windows ends a line of text with a carriage return and a line feed.
    EXPECT_EQ(game.output(), " can't open file: E.bmp\r\n");
}

TEST_F(WindowsGame, SShowsTheFarewellThenEndsWithStatusZeroTenSecondsLater) {
    WindowSession game(GamePictures::fromAssets(), wine.command({VIDA_WINDOWS_PROGRAM}));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    const RasterMatcher farewell = farewellScreen(LAYOUT, game.ink());
    const auto asked = std::chrono::steady_clock::now();
    game.tapKey(XK_s);
    ASSERT_TRUE(game.waitFor(farewell));
    const auto status = game.waitForExit(seconds(60));
    ASSERT_TRUE(status) << "still running 60 s after S";
    EXPECT_TRUE(status->exited && status->code == 0) << describe(*status);
    EXPECT_GE(std::chrono::steady_clock::now() - asked, seconds(10));
    EXPECT_EQ(game.output(), "");
}

}  // namespace
}  // namespace e2e
