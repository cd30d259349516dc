#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game_probes.h"
#include "game_session.h"
#include "screen_checks.h"

namespace e2e {
namespace {

// Drawings style: no board colour is black, so the banner shows clearly.
class TwoPlayers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        game.tapKey(XK_1);
        ASSERT_TRUE(game.waitFor(gameFrame(layout)));
        ASSERT_TRUE(game.choose(menu::DESENHOS));
        ASSERT_TRUE(game.waitFor(board(".../.../...")));
    }

    RasterMatcher board(const std::string& expected) const {
        return boardShows(layout, Style::Drawings, game.pictures(), expected);
    }

    ::testing::AssertionResult play(int column, int row, const std::string& expected) {
        return clickAndSee(game, column, row, Style::Drawings, expected);
    }

    // A takes the left column while B plays elsewhere: A.B/AB./A..
    ::testing::AssertionResult playToAWin() { return playsToAWinOfTheFirst(game, Style::Drawings); }

    std::unique_ptr<GameSession> session = newGameSession();
    GameSession& game = *session;
    const Layout layout{500, 500};
};

TEST_F(TwoPlayers, AWinShowsTheBannerAndNStartsAgain) {
    ASSERT_TRUE(playToAWin());
    game.tapKey(XK_n);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(board(".../.../..."), noWinBanner(layout))));
    EXPECT_TRUE(playsTwoPlayerGame(game, Style::Drawings));
}

TEST_F(TwoPlayers, AfterAWinClicksPlaceNothing) {
    ASSERT_TRUE(playToAWin());
    game.clickCell(2, 0);
    game.clickCell(1, 2);
    ASSERT_TRUE(game.openMenu());
    // Any frame after a win would start a new game, so the banner still being
    // there shows that the clicks were ignored.
    EXPECT_TRUE(game.holds(::testing::AllOf(board("A.B/AB./A.."), winBanner(layout))));
}

TEST_F(TwoPlayers, AFullBoardWithoutALineStays) {
    // A B A / A B B / B A A: nine marks, no line.
    for (const auto& [column, row, expected] :
         {std::tuple{0, 2, "A../.../..."}, std::tuple{1, 2, "AB./.../..."},
          std::tuple{2, 2, "ABA/.../..."}, std::tuple{1, 1, "ABA/.B./..."},
          std::tuple{0, 1, "ABA/AB./..."}, std::tuple{0, 0, "ABA/AB./B.."},
          std::tuple{1, 0, "ABA/AB./BA."}, std::tuple{2, 1, "ABA/ABB/BA."},
          std::tuple{2, 0, "ABA/ABB/BAA"}}) {
        ASSERT_TRUE(play(column, row, expected));
    }
    ASSERT_TRUE(game.holds(noWinBanner(layout)));
    // The menu opening and closing brings a new frame; the board stays.
    ASSERT_TRUE(game.openMenu());
    ASSERT_TRUE(game.closeMenu());
    EXPECT_TRUE(game.waitFor(::testing::AllOf(board("ABA/ABB/BAA"), noWinBanner(layout))));
}

TEST_F(TwoPlayers, QuickClicksNeverGiveOnePlayerTwoMarksRunning) {
    // Sent back to back, the clicks may all reach the game before its next
    // frame; the turn passes only in a frame, so any click that comes before
    // it must be ignored rather than count for the same player again.
    game.clickCells({{0, 2}, {1, 2}, {2, 2}});
    ASSERT_TRUE(game.openMenu());
    ASSERT_TRUE(game.closeMenu());
    const std::string seen = game.board(Style::Drawings);
    const auto as = std::count(seen.begin(), seen.end(), 'A');
    const auto bs = std::count(seen.begin(), seen.end(), 'B');
    EXPECT_TRUE(as >= 1 && (as == bs || as == bs + 1))
        << "A and B take turns from A, but the board shows " << seen;
}

struct MissedClickCase {
    const char* name;
    int x;  // window pixels, GL coordinates
    int y;
};

void PrintTo(const MissedClickCase& click, std::ostream* out) {
    *out << click.name;
}

class MissedClick : public TwoPlayers, public ::testing::WithParamInterface<MissedClickCase> {};

TEST_P(MissedClick, PlacesNothing) {
    ASSERT_TRUE(play(1, 1, ".../.A./..."));
    game.click(GetParam().x, GetParam().y);
    // Were the click taken, B's mark would be somewhere and A would now move.
    EXPECT_TRUE(play(0, 0, ".../.A./B.."));
}

// A cell is hit only strictly inside its edges: the pointer's x on a multiple of
// the cell width, or its height above the bottom on a multiple of the cell
// height, lies on an edge (a GL pixel row y is y + 1 above the bottom edge).
INSTANTIATE_TEST_SUITE_P(TwoPlayers, MissedClick,
                         ::testing::Values(MissedClickCase{"TakenCell", 250, 250},
                                           MissedClickCase{"LeftColumn", 50, 250},
                                           MissedClickCase{"RightColumn", 450, 150},
                                           MissedClickCase{"TopPanel", 250, 450},
                                           MissedClickCase{"BottomPanel", 150, 50},
                                           MissedClickCase{"VerticalEdge", 300, 350},
                                           MissedClickCase{"HorizontalEdge", 150, 199}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
