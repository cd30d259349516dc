// The page as a phone's screen reader plays it: no keys and no pointer on the
// canvas, only what the reader finds over the canvas, under the finger or by
// swiping, and activates with a click dispatched to it. Each control lies
// over what it names, at a phone's width and a desktop's; a whole game is
// played to a win by activations alone, heard in the live region; the menu
// opens and chooses the same way; and arrows pressed by whoever uses the keys
// leave the live region to what happens.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "browser_session.h"
#include "game_probes.h"
#include "game_texts.h"
#include "polling.h"
#include "screen_checks.h"

namespace e2e {
namespace {

const Layout LAYOUT{500, 500};

// The board's cells as a player hears them, top row first.
const char* const CELL_NAMES[3][3] = {
    {"canto superior esquerdo", "em cima", "canto superior direito"},
    {"à esquerda", "centro", "à direita"},
    {"canto inferior esquerdo", "em baixo", "canto inferior direito"},
};

const char* const GAMES[] = {"1, Jogador X Jogador", "2, Jogador X Computador",
                             "3, Computador X Computador"};

// One control as the driver lists it, its box in the canvas's pixels from
// the top-left corner.
struct Control {
    std::string role;
    std::string name;
    double x = 0, y = 0, width = 0, height = 0;
};

std::vector<Control> controlsIn(const std::string& listed) {
    std::vector<Control> controls;
    std::istringstream in(listed);
    std::string item;
    while (std::getline(in, item, '|')) {
        const std::size_t colon = item.find(':');
        const std::size_t at = item.rfind('@');
        if (colon == std::string::npos || at == std::string::npos) {
            continue;
        }
        Control control{item.substr(0, colon), item.substr(colon + 1, at - colon - 1)};
        char comma = 0;
        std::istringstream(item.substr(at + 1)) >> control.x >> comma >> control.y >> comma >>
            control.width >> comma >> control.height;
        controls.push_back(control);
    }
    return controls;
}

std::vector<Control> withRole(const std::vector<Control>& controls, const std::string& role) {
    std::vector<Control> found;
    for (const Control& control : controls) {
        if (control.role == role) {
            found.push_back(control);
        }
    }
    return found;
}

std::string describe(const Control& control) {
    std::ostringstream text;
    text << control.role << " \"" << control.name << "\" at (" << control.x << ", " << control.y
         << ") " << control.width << " x " << control.height;
    return text.str();
}

// Half a CSS pixel at most, in the canvas's pixels, for the page's rounding.
double slack(const BrowserSession& game) {
    std::istringstream place(game.canvasPlace());
    double x = 0, y = 0, width = 0;
    place >> x >> y >> width;
    return width > 0 ? 0.5 * LAYOUT.width / width : 1.0;
}

// The control lies within the box (window pixels from the top-left corner)
// and covers it, so that a finger anywhere over what is drawn there finds it.
::testing::AssertionResult liesOver(const Control& control, double left, double top, double right,
                                    double bottom, double tolerance) {
    const bool within = control.x >= left - tolerance && control.y >= top - tolerance &&
                        control.x + control.width <= right + tolerance &&
                        control.y + control.height <= bottom + tolerance;
    const bool covers = control.width >= right - left - 2 * tolerance &&
                        control.height >= bottom - top - 2 * tolerance;
    if (within && covers) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << describe(control) << " does not lie over x " << left << ".." << right << ", y " << top
           << ".." << bottom << " from the top left";
}

// The rows of the picture, from the top, where the main menu draws anything
// but its background, between two rows from the top, in bands of rows
// without a gap; each band with the columns its ink spans. The picture at the
// top right, and the window's edges, which a canvas shown smaller blurs, are
// left out.
struct InkBand {
    int top = 0, bottom = 0, left = 0, right = 0;
};

std::vector<InkBand> inkBands(const Raster& seen, int fromTop, int toTop) {
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int top = fromTop; top < toTop; ++top) {
        const int y = seen.height() - 1 - top;
        const int columns = top < LAYOUT.yOf(1.5) + 2 ? LAYOUT.xOf(3.5) : LAYOUT.xOf(4.5);
        int left = -1, right = -1;
        for (int x = LAYOUT.xOf(0.5); x < columns; ++x) {
            if (!isNear(seen.at(x, y), colours::BACKGROUND, 40)) {
                left = left < 0 ? x : left;
                right = x + 1;
            }
        }
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) {
            bands.push_back({top, top + 1, left, right});
            inBand = true;
        }
        InkBand& band = bands.back();
        band.bottom = top + 1;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
    }
    return bands;
}

// The buttons Chromium's accessibility tree gives a reader, each between
// semicolons.
std::string buttonsIn(const std::string& tree) {
    const std::size_t start = tree.find("|buttons=");
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = tree.find('|', start + 1);
    return ";" + tree.substr(start + 9, end == std::string::npos ? end : end - start - 9) + ";";
}

// At a phone's width and a desktop's: the main menu's games over their lines,
// then the board's nine cells over the drawn ones, named as the grid names
// them, and the menu's control over the top-left cell; nothing of the main
// menu left over the board.
class ReadersControls : public ::testing::TestWithParam<int> {};

TEST_P(ReadersControls, LieOverWhatTheyNameAtEveryWidth) {
    const int width = GetParam();
    if (width < narrowestViewport(engineUnderTest())) {
        GTEST_SKIP() << engineName(engineUnderTest()) << "'s window goes no narrower than "
                     << narrowestViewport(engineUnderTest()) << " px";
    }
    BrowserPage page;
    page.width = width;
    page.height = 740;
    BrowserSession game(page);
    ASSERT_TRUE(game.start());
    // A canvas shown smaller is read back blurred at its edges, which the
    // main menu's matcher does not allow for: its games' controls say it shows.
    ASSERT_TRUE(pollUntil([&] {
        return withRole(controlsIn(game.controls()), "button").size() == 4;
    })) << game.controls();
    const double tolerance = slack(game);
    const double cell = LAYOUT.cellWidth();

    std::vector<Control> controls = controlsIn(game.controls());
    std::vector<Control> buttons = withRole(controls, "button");
    ASSERT_EQ(buttons.size(), 4u) << game.controls();
    EXPECT_TRUE(withRole(controls, "gridcell").empty()) << game.controls();
    // The games first, in the keys' order, then the menu's control.
    EXPECT_EQ(buttons[3].name, "Menu");
    EXPECT_TRUE(liesOver(buttons[3], 0, 0, cell, cell, tolerance));
    // Each game's line of text, as drawn, lies within its control.
    const std::optional<Raster> menu = game.shot();
    ASSERT_TRUE(menu);
    const std::vector<InkBand> lines = inkBands(*menu, LAYOUT.yOf(1.04), LAYOUT.yOf(2.35));
    ASSERT_EQ(lines.size(), 3u) << "the main menu's three games' lines";
    for (int index = 0; index < 3; ++index) {
        const Control& choice = buttons[index];
        const InkBand& line = lines[index];
        SCOPED_TRACE(describe(choice));
        EXPECT_EQ(choice.name, GAMES[index]);
        EXPECT_LE(choice.x, line.left);
        EXPECT_GE(choice.x + choice.width, line.right);
        EXPECT_LE(choice.y, line.top);
        EXPECT_GE(choice.y + choice.height, line.bottom);
    }
    if (engineUnderTest() == BrowserEngine::Chromium) {
        const std::string tree = game.accessibilityTree();
        for (const std::string name : {GAMES[0], GAMES[1], GAMES[2], "Menu"}) {
            EXPECT_NE(buttonsIn(tree).find(";" + name + ";"), std::string::npos) << tree;
        }
    }

    ASSERT_EQ(game.activate(GAMES[0]), std::string(GAMES[0]));
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Pictures, ".../.../...")));
    ASSERT_TRUE(pollUntil([&] {
        return withRole(controlsIn(game.controls()), "gridcell").size() == 9;
    })) << game.controls();
    controls = controlsIn(game.controls());
    buttons = withRole(controls, "button");
    ASSERT_EQ(buttons.size(), 1u) << "the games go with the main menu: " << game.controls();
    EXPECT_EQ(buttons[0].name, "Menu");
    const std::vector<Control> cells = withRole(controls, "gridcell");
    for (int index = 0; index < 9; ++index) {
        const int column = index % 3;
        const int row = 2 - index / 3;
        const PixelBox drawn = LAYOUT.boardCell(column, row);
        SCOPED_TRACE(describe(cells[index]));
        EXPECT_EQ(cells[index].name, std::string(CELL_NAMES[index / 3][column]) + ", livre.");
        EXPECT_TRUE(liesOver(cells[index], drawn.x0, LAYOUT.height - drawn.y1, drawn.x1,
                             LAYOUT.height - drawn.y0, tolerance));
    }
    if (engineUnderTest() == BrowserEngine::Chromium) {
        const std::string tree = game.accessibilityTree();
        EXPECT_NE(tree.find("|grid=Tabuleiro:canto superior esquerdo, livre.;em cima, livre.;"),
                  std::string::npos)
            << tree;
        EXPECT_EQ(buttonsIn(tree), ";Menu;") << tree;
    }
    EXPECT_EQ(game.pageErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Page, ReadersControls, ::testing::Values(390, 447, 800),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

// The number of the last sentence the live region has said, and whether any
// said after `since` holds `words`.
struct Heard {
    int last = 0;
    bool found = false;
};

Heard heardAfter(const std::string& said, int since, const std::string& words) {
    Heard heard;
    std::istringstream in(said);
    std::string item;
    while (std::getline(in, item, '|')) {
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const int number = std::stoi(item.substr(0, colon));
        heard.last = std::max(heard.last, number);
        if (number > since && !words.empty() && item.find(words, colon + 1) != std::string::npos) {
            heard.found = true;
        }
    }
    return heard;
}

::testing::AssertionResult saysAfter(const BrowserSession& game, int since,
                                     const std::string& words) {
    std::string said;
    if (pollUntil([&] {
            said = game.said();
            return heardAfter(said, since, words).found;
        })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "after sentence " << since << " the live region never said \"" << words
           << "\"; it holds: " << said;
}

int lastSaid(const BrowserSession& game) {
    return heardAfter(game.said(), 0, "").last;
}

// Two people, by a reader's activations alone: the menu's control opens the
// menu with the focus in it and "Desenhos" is chosen there; the game is chosen
// on the main menu; A takes the rising diagonal while B plays the top row,
// each mark heard with its player and cell; a taken cell is refused as a
// click on it is, saying nothing; the win is heard. No key is pressed and no
// pointer event reaches the canvas.
TEST(ScreenReader, PlaysAGameToAWinByActivationsAloneWithNoKeyOrPointer) {
    BrowserSession game;
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));

    ASSERT_EQ(game.activate("Menu"), std::string("Menu"));
    ASSERT_TRUE(pollUntil([&] { return game.openMenus() == 1; })) << "the control opened no menu";
    EXPECT_EQ(game.focused(), "menuitem Imagens");
    int before = lastSaid(game);
    ASSERT_EQ(game.activate("Desenhos"), std::string("Desenhos"));
    EXPECT_TRUE(pollUntil([&] { return game.openMenus() == 0; }));
    EXPECT_TRUE(saysAfter(game, before, "Desenhos."));

    before = lastSaid(game);
    ASSERT_EQ(game.activate("1"), std::string(GAMES[0]));
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    EXPECT_TRUE(saysAfter(game, before, "Jogador X Jogador. Novo jogo: começa o Jogador A."));

    struct Move {
        const char* cell;
        const char* player;
        const char* board;
    };
    const Move MOVES[] = {
        {"centro", "Jogador A", ".../.A./..."},
        {"canto superior esquerdo", "Jogador B", "B../.A./..."},
        {"canto inferior esquerdo", "Jogador A", "B../.A./A.."},
        {"em cima", "Jogador B", "BB./.A./A.."},
        {"canto superior direito", "Jogador A", "BBA/.A./A.."},
    };
    for (const Move& move : MOVES) {
        SCOPED_TRACE(std::string(move.player) + " to " + move.cell);
        before = lastSaid(game);
        const std::optional<std::string> activated = game.activate(move.cell);
        ASSERT_TRUE(activated) << game.controls();
        EXPECT_EQ(*activated, std::string(move.cell) + ", livre.");
        ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, move.board)));
        EXPECT_TRUE(saysAfter(game, before, std::string(move.player) + ": " + move.cell + "."));
        EXPECT_TRUE(pollUntil([&] {
            return game.controls().find(std::string(move.cell) + ", " + move.player + ".@") !=
                   std::string::npos;
        })) << "the cell's control names its mark: "
            << game.controls();
        if (move.player == std::string("Jogador B") && move.board[5] == 'A') {
            // The centre is A's: activated again, as a click there, nothing
            // is placed and nothing said, until B's next move is.
            ASSERT_TRUE(game.activate("centro"));
        }
    }
    ASSERT_TRUE(game.waitFor(bannerTexts(LAYOUT, game.ink(), Player::A)));
    EXPECT_TRUE(saysAfter(game, 0, "Jogador A: GANHOU O VIDA!!"));
    // What was said, in order: each mark once, the refusals nothing.
    std::string marks;
    std::istringstream said(game.said());
    for (std::string item; std::getline(said, item, '|');) {
        marks += item.substr(item.find(':') + 1) + "\n";
    }
    EXPECT_EQ(marks,
              "Jogador A: centro.\nJogador B: canto superior esquerdo.\n"
              "Jogador A: canto inferior esquerdo.\nJogador B: em cima.\n"
              "Jogador A: canto superior direito.\nJogador A: GANHOU O VIDA!! N para jogar outra "
              "vez.\n");

    EXPECT_EQ(game.inputSeen(), "0 0") << "pointer events on the canvas, and keys";
    EXPECT_EQ(game.pageErrors(), 0);
}

// Whoever plays by keys hears each cell the cursor moves over in the
// cursor's own live region, the latest alone; the live region keeps to what
// happens, and a run of arrows pushes none of it out.
TEST(ScreenReader, ArrowsAreReadApartAndLeaveTheLiveRegionToWhatHappens) {
    BrowserSession game;
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor(mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"))));
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Pictures, ".../.../...")));
    game.tapKey(XK_Right);
    game.tapKey(XK_Return);
    ASSERT_TRUE(saysAfter(game, 0, "Jogador A: centro."));
    const std::string afterTheMark = game.said();
    // Around the board's edge: eight moves, more than the region keeps.
    for (const unsigned long key :
         {XK_Up, XK_Left, XK_Down, XK_Down, XK_Right, XK_Right, XK_Up, XK_Up}) {
        game.tapKey(key);
    }
    EXPECT_TRUE(pollUntil([&] { return game.readout() == "canto superior direito, livre."; }))
        << game.readout();
    EXPECT_EQ(game.said(), afterTheMark);
    // The next thing that happens is heard after the mark, as ever.
    const int before = lastSaid(game);
    game.tapKey(XK_Return);
    EXPECT_TRUE(saysAfter(game, before, "Jogador B: canto superior direito."));
    EXPECT_NE(game.said().find("Jogador A: centro."), std::string::npos) << game.said();
    EXPECT_EQ(game.pageErrors(), 0);
}

}  // namespace
}  // namespace e2e
