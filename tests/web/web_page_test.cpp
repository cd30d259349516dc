// The page itself: how it opens, fits a small screen, takes touches, copes
// without a picture and ends; and the game's pauses as on Linux.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>

#include "browser_session.h"
#include "game_probes.h"
#include "game_texts.h"
#include "screen_checks.h"
#include "window_session.h"

namespace e2e {
namespace {

using std::chrono::seconds;

const Layout LAYOUT{500, 500};

// S: the farewell, then the program's end with status 0.
void leaveWithS(BrowserSession& game) {
    const RasterMatcher farewell = farewellScreen(LAYOUT, game.ink());
    game.tapKey(XK_s);
    ASSERT_TRUE(game.waitFor(farewell));
    const auto status = game.waitForExit(seconds(60));
    ASSERT_TRUE(status) << "the page still plays 60 s after S";
    EXPECT_EQ(status->code, 0);
}

// Why the engine under test cannot show the page in a viewport this narrow,
// or nothing if it can.
std::string tooNarrowFor(int width) {
    const BrowserEngine engine = engineUnderTest();
    if (width >= narrowestViewport(engine)) {
        return "";
    }
    return engineName(engine) + "'s window goes no narrower than " +
           std::to_string(narrowestViewport(engine)) + " px";
}

// Opened from disk, and served by a web server, as a player may meet it.
class OpenedPage : public ::testing::TestWithParam<bool> {};

TEST_P(OpenedPage, ShowsTheMainMenuWithItsPictureAndTextsAsOnLinux) {
    BrowserPage page;
    page.served = GetParam();
    BrowserSession game(page);
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(
        game.waitFor(::testing::AllOf(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp")),
                                      mainMenuTexts(LAYOUT, game.ink()))));
    // A page's title is shown without its outer spaces.
    EXPECT_EQ(game.title(), "<<<<< Vida do lumo >>>>>");
    EXPECT_EQ(game.output(), "");
    EXPECT_EQ(game.pageErrors(), 0);
}

TEST_P(OpenedPage, PlaysAWholeGameOfEachModeThenSaysItHasEnded) {
    BrowserPage page;
    page.served = GetParam();
    BrowserSession game(page);
    ASSERT_TRUE(game.start());
    const RasterMatcher mainMenu = mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"));
    ASSERT_TRUE(game.waitFor(mainMenu));

    // Two people: A takes the left column while B plays elsewhere.
    game.tapKey(XK_1);
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    for (const auto& [column, row, board] :
         {std::tuple{0, 0, ".../.../A.."}, std::tuple{1, 1, ".../.B./A.."},
          std::tuple{0, 1, ".../AB./A.."}, std::tuple{2, 2, "..B/AB./A.."}}) {
        ASSERT_TRUE(clickAndSee(game, column, row, Style::Drawings, board));
    }
    game.clickCell(0, 2);
    ASSERT_TRUE(game.waitFor(::testing::AllOf(boardShows(game, Style::Drawings, "A.B/AB./A.."),
                                              bannerTexts(LAYOUT, game.ink(), Player::A))));

    // A person against the computer, to a line or the last empty cell.
    game.tapKey(XK_m);
    ASSERT_TRUE(game.waitFor(mainMenu));
    game.tapKey(XK_2);
    std::string board = ".../.../...";
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, board)));
    while (!hasLine(board, 'A') && !hasLine(board, '1') && countCells(board, '.') > 1) {
        const auto [column, row] = *firstEmptyCell(board);
        ASSERT_TRUE(moveAndAwaitAnswer(game, column, row, board, board));
    }

    // The computers, to their end.
    game.tapKey(XK_m);
    ASSERT_TRUE(game.waitFor(mainMenu));
    ASSERT_NO_FATAL_FAILURE(watchComputersPlayToTheEnd(game));

    ASSERT_NO_FATAL_FAILURE(leaveWithS(game));
    EXPECT_EQ(game.pageErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Page, OpenedPage, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Served" : "FromDisk"; });

TEST(Page, FitsANarrowScreenWhereClicksTapsAndALongPressPlay) {
    if (!takesTouches(engineUnderTest())) {
        GTEST_SKIP() << engineName(engineUnderTest()) << "'s driver turns touches into the mouse's";
    }
    if (const std::string why = tooNarrowFor(360); !why.empty()) {
        GTEST_SKIP() << why;
    }
    BrowserPage page;
    page.width = 360;
    page.height = 740;
    page.touch = true;
    BrowserSession game(page);
    ASSERT_TRUE(game.start());
    std::istringstream place(game.canvasPlace());
    double x = 0, y = 0, width = 0, height = 0, viewport = 0;
    place >> x >> y >> width >> height >> viewport;
    EXPECT_GE(x, 0) << place.str();
    EXPECT_LE(x + width, viewport) << place.str();
    EXPECT_LT(width, 360) << place.str();
    EXPECT_EQ(width, height) << place.str();

    // A long press opens the menu, and taps choose in it.
    ASSERT_TRUE(game.longPress(250, 250));
    ASSERT_TRUE(pollUntil([&] { return game.openMenus() == 1; })) << "no menu after a long press";
    ASSERT_TRUE(game.tapInMenu(menu::DESENHOS));
    ASSERT_TRUE(game.longPress(250, 250));
    ASSERT_TRUE(pollUntil([&] { return game.openMenus() == 1; }));
    ASSERT_TRUE(game.tapInMenu(menu::JOGADOR_X_JOGADOR));
    // Shown smaller, the picture is read back enlarged, its edges blurred.
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));

    // A cell still takes the click or the tap over it.
    game.clickCell(1, 1);
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.A./...")));
    const PixelBox corner = LAYOUT.boardCell(0, 2);
    ASSERT_TRUE(game.tap((corner.x0 + corner.x1) / 2, (corner.y0 + corner.y1) / 2));
    EXPECT_TRUE(game.waitFor(boardShows(game, Style::Drawings, "B../.A./...")));
    EXPECT_EQ(game.pageErrors(), 0);
}

// The canvas's place in the viewport, in CSS pixels, as the page lays it out.
struct CanvasPlace {
    double x = 0, y = 0, width = 0, height = 0, viewport = 0;
};

CanvasPlace canvasPlace(const BrowserSession& game) {
    CanvasPlace place;
    std::istringstream(game.canvasPlace()) >> place.x >> place.y >> place.width >> place.height >>
        place.viewport;
    return place;
}

void PrintTo(const CanvasPlace& place, std::ostream* os) {
    *os << place.width << " x " << place.height << " at (" << place.x << ", " << place.y
        << ") in a viewport " << place.viewport << " wide";
}

// Phones' widths (360, 390), the narrowest WebKit's window reaches (447), and
// a desktop's: the board stays square, within the screen, and a click at a
// cell's centre lands in that cell.
class SquareCanvas : public ::testing::TestWithParam<int> {};

TEST_P(SquareCanvas, FitsTheWidthAndTakesClicksInItsCells) {
    const int width = GetParam();
    if (const std::string why = tooNarrowFor(width); !why.empty()) {
        GTEST_SKIP() << why;
    }
    BrowserPage page;
    page.width = width;
    page.height = 740;
    BrowserSession game(page);
    ASSERT_TRUE(game.start());
    const CanvasPlace place = canvasPlace(game);
    SCOPED_TRACE(::testing::PrintToString(place));
    EXPECT_NEAR(place.height, place.width, 0.5);
    EXPECT_GE(place.x, 0);
    EXPECT_LE(place.x + place.width, place.viewport);
    EXPECT_NEAR(place.width, std::min(500.0, place.viewport - 16), 0.5);

    game.tapKey(XK_1);
    ASSERT_TRUE(game.choose(menu::DESENHOS));
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    game.clickCell(1, 1);
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.A./...")));
    game.clickCell(2, 0);
    EXPECT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.A./..B")));
    EXPECT_EQ(game.pageErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Page, SquareCanvas, ::testing::Values(360, 390, 447, 800),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

TEST(Page, WithoutTheEmptyCellPictureSaysSoOnTheConsoleAndPlaysOn) {
    BrowserPage page;
    page.file = VIDA_WEB_PAGE_WITHOUT_E;
    BrowserSession game(page, GamePictures::fromAssets().without("E.bmp"));
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(playsWithoutTheEmptyCellPicture(game));
    // The line reaches the console as the line it is.
    EXPECT_EQ(game.output(), " can't open file: E.bmp\n");
}

TEST(Page, AfterTheFarewellSaysTheGameHasEndedTakesNoInputAndPlaysAgain) {
    BrowserSession game;
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    ASSERT_NO_FATAL_FAILURE(leaveWithS(game));

    // Keys, clicks and touches on the ended page reach no game.
    game.tapKey(XK_1);
    game.tapKey(XK_Escape);
    game.click(250, 250);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.pageErrors(), 0);

    ASSERT_TRUE(game.restart());
    EXPECT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
}

// What a person clicks while the computer thinks: the desktop keeps the
// clicks until the frame is over, and the page must do the same.
std::string clicksDuringTheComputersPause(GameSession& game) {
    if (!game.start() || !game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))) ||
        !game.choose(menu::DESENHOS)) {
        return "no game";
    }
    game.tapKey(XK_2);
    if (!game.waitFor(boardShows(game, Style::Drawings, ".../.../..."))) {
        return "no empty board";
    }
    // The first click is the person's move; the rest come while the computer
    // thinks about its answer.
    game.clickCells({{0, 0}, {1, 1}, {2, 2}, {2, 0}});
    const auto answered = game.waitFor(
        boardWhere(LAYOUT, Style::Drawings, game.pictures(), "the computer's answer",
                   [](const std::string& board) { return countCells(board, '1') >= 1; }));
    if (!answered) {
        return "no answer";
    }
    // Anything a late click could still bring would show within the pause.
    std::this_thread::sleep_for(seconds(2));
    // The computer chooses its cell at random; what the clicks made of the
    // board is the person's marks and how many the computer has.
    std::string board = game.board(Style::Drawings);
    return board + ": " + std::to_string(countCells(board, 'A')) + " A, " +
           std::to_string(countCells(board, '1')) + " computer";
}

TEST(ComputersPause, ClicksDuringItCountAsOnLinux) {
    WindowSession linux;
    BrowserSession web;
    const std::string onLinux = clicksDuringTheComputersPause(linux);
    const std::string onTheWeb = clicksDuringTheComputersPause(web);
    const auto marks = [](const std::string& seen) { return seen.substr(seen.find(':')); };
    EXPECT_EQ(marks(onTheWeb), marks(onLinux)) << "Linux: " << onLinux << "; web: " << onTheWeb;
    EXPECT_EQ(marks(onLinux), ": 1 A, 1 computer") << onLinux;
}

}  // namespace
}  // namespace e2e
