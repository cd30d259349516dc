#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "game_probes.h"
#include "game_texts.h"
#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

class Resize : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        game.tapKey(XK_1);
        ASSERT_TRUE(game.waitFor(gameFrame(Layout{500, 500})));
        ASSERT_TRUE(game.choose(menu::DESENHOS));
    }

    RasterMatcher board(const Layout& layout, const std::string& expected) const {
        return boardShows(layout, Style::Drawings, game.pictures(), expected);
    }

    WindowSession game;
};

TEST_F(Resize, EverythingRescalesButTheGlyphs) {
    ASSERT_TRUE(clickAndSee(game, 0, 0, Style::Drawings, ".../.../A.."));
    ASSERT_TRUE(game.resize(800, 600));
    const Layout layout{800, 600};  // cells of 160 x 120
    ASSERT_TRUE(game.waitFor(::testing::AllOf(gameFrame(layout), board(layout, ".../.../A.."))));
    // A's face in layout cell (1, 1): eyes and mouth keep their pixel offsets.
    EXPECT_TRUE(game.holds(::testing::AllOf(
        allPixels("left eye", {180, 180, 195, 195}, colours::GREEN, 2),
        allPixels("right eye", {285, 180, 300, 195}, colours::GREEN, 2),
        allPixels("between the eyes", {196, 180, 284, 195}, colours::RED, 2),
        allPixels("above the eyes", {175, 196, 305, 236}, colours::RED, 2),
        allPixels("mouth", {185, 135, 295, 145}, colours::MAGENTA, 2),
        allPixels("between mouth and eyes", {170, 147, 310, 178}, colours::RED, 2))));

    // The pointer's cell takes the mark, even a few pixels from its edges.
    game.click(2 * 160 - 3, 3 * 120 + 3);  // board cell (0, 2), near its bottom-right corner
    ASSERT_TRUE(game.waitFor(board(layout, "B../.../A..")));
    game.click(3 * 160 + 3, 2 * 120 - 3);  // board cell (2, 0), near its top-left corner
    EXPECT_TRUE(game.waitFor(board(layout, "B../.../A.A")));
}

TEST_F(Resize, TheKeyboardsCursorFollowsItsCellInBothStyles) {
    game.tapKey(XK_Up);
    game.tapKey(XK_Up);
    game.tapKey(XK_Left);
    ASSERT_TRUE(game.waitFor(cursorFrame(Layout{500, 500}, 0, 2)));
    ASSERT_TRUE(game.choose(menu::IMAGENS));
    ASSERT_TRUE(game.waitFor(::testing::AllOf(
        boardShows(Layout{500, 500}, Style::Pictures, game.pictures(), ".../.../..."),
        cursorFrame(Layout{500, 500}, 0, 2))));
    ASSERT_TRUE(game.resize(800, 600));
    const Layout layout{800, 600};
    EXPECT_TRUE(game.waitFor(::testing::AllOf(
        gameFrame(layout), boardShows(layout, Style::Pictures, game.pictures(), ".../.../..."),
        cursorFrame(layout, 0, 2))));
}

TEST_F(Resize, AClickNearAnEdgeMarksTheCellDrawnUnderThePointer) {
    // 503 pixels high: cells stay 100 high, drawn from the bottom, and the
    // three spare rows lie at the top. The clicks below land within three
    // pixels of an edge, where bands counted from the top would pick the
    // neighbouring cell or none.
    ASSERT_TRUE(game.resize(500, 503));
    const Layout layout{500, 503};
    ASSERT_TRUE(game.waitFor(::testing::AllOf(gameFrame(layout), board(layout, ".../.../..."))));
    game.click(150, 301);  // board cell (0, 2)'s second row from the bottom
    ASSERT_TRUE(game.waitFor(board(layout, "A../.../...")));
    game.click(250, 298);  // board cell (1, 1)'s second row from the top
    ASSERT_TRUE(game.waitFor(board(layout, "A../.B./...")));
    game.click(350, 102);  // board cell (2, 0)'s third row from the bottom
    EXPECT_TRUE(game.waitFor(board(layout, "A../.B./..A")));
}

}  // namespace
}  // namespace e2e
