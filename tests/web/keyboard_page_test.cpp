// The page played by keyboard alone, as by someone without a mouse and with a
// screen reader: every mode, the menu, the way out, with no mouse or touch
// event at all; what the game says reaches the page's live region, and the
// board its hidden grid, as Chromium's accessibility tree shows them.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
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

using std::chrono::seconds;

const Layout LAYOUT{500, 500};

// The cells as a player hears them, top row first; the board's rows count
// upwards.
const char* const CELL_NAMES[3][3] = {
    {"canto superior esquerdo", "em cima", "canto superior direito"},
    {"à esquerda", "centro", "à direita"},
    {"canto inferior esquerdo", "em baixo", "canto inferior direito"},
};

std::string cellName(int column, int row) {
    return CELL_NAMES[2 - row][column];
}

std::string playerName(char mark) {
    switch (mark) {
        case 'A':
            return "Jogador A";
        case 'B':
            return "Jogador B";
        case '1':
            return "Jogador PC1";
        case '2':
            return "Jogador PC2";
        default:
            return "livre";
    }
}

struct Sentence {
    int number;
    std::string text;
};

// The live region's sentences, from "N:text|N:text".
std::vector<Sentence> sentencesIn(const std::string& said) {
    std::vector<Sentence> sentences;
    std::istringstream in(said);
    std::string item;
    while (std::getline(in, item, '|')) {
        const std::size_t colon = item.find(':');
        if (colon != std::string::npos) {
            sentences.push_back({std::stoi(item.substr(0, colon)), item.substr(colon + 1)});
        }
    }
    return sentences;
}

// The number of the last sentence said so far.
int lastSaid(const BrowserSession& game) {
    const std::vector<Sentence> sentences = sentencesIn(game.said());
    return sentences.empty() ? 0 : sentences.back().number;
}

// Waits until a sentence said after sentence `since` holds `words`.
::testing::AssertionResult saysAfter(const BrowserSession& game, int since,
                                     const std::string& words) {
    std::string said;
    const bool heard = pollUntil([&] {
        said = game.said();
        for (const Sentence& sentence : sentencesIn(said)) {
            if (sentence.number > since && sentence.text.find(words) != std::string::npos) {
                return true;
            }
        }
        return false;
    });
    if (heard) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "after sentence " << since << " the live region never said \"" << words
           << "\"; it holds: " << said;
}

// Nothing was said after sentence `since` until the sentence that holds
// `words`, which comes next: what should have said nothing is bounded by what
// follows it, however slow the page.
::testing::AssertionResult nextSaidAfter(const BrowserSession& game, int since,
                                         const std::string& words) {
    const ::testing::AssertionResult heard = saysAfter(game, since, words);
    if (!heard) {
        return heard;
    }
    const std::string said = game.said();
    for (const Sentence& sentence : sentencesIn(said)) {
        if (sentence.number > since) {
            if (sentence.text.find(words) != std::string::npos) {
                return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << "\"" << sentence.text << "\" was said before \""
                                                 << words << "\"; the live region holds: " << said;
        }
    }
    return ::testing::AssertionFailure() << "nothing after sentence " << since;
}

// The board's grid as a screen reader meets it, the cursor's cell selected.
std::string gridOf(const std::string& board, int cursorColumn, int cursorRow) {
    std::string grid = "grid=Tabuleiro:";
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            grid += cellName(column, row) + ", " + playerName(cellAt(board, column, row)) + ".";
            grid += column == cursorColumn && row == cursorRow ? "*" : "";
            grid += row == 0 && column == 2 ? "" : ";";
        }
    }
    return grid;
}

// Where the board string holds the cell.
std::size_t cellIndex(int column, int row) {
    return static_cast<std::size_t>((2 - row) * 4 + column);
}

// Waits until the page's grid shows the board, the cursor's cell selected.
::testing::AssertionResult gridShows(const BrowserSession& game, const std::string& board,
                                     int column, int row) {
    const std::string wanted = gridOf(board, column, row);
    std::string tree;
    if (pollUntil([&] {
            tree = game.accessibilityTree();
            return tree.find(wanted) != std::string::npos;
        })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the accessibility tree never showed " << wanted << "; it shows " << tree;
}

// The keyboard's cursor, which the first arrow shows on the centre cell.
class Cursor {
public:
    explicit Cursor(BrowserSession& game) : game_(game) {}

    void moveTo(int column, int row) {
        if (!shown_) {
            game_.tapKey(XK_Right);
            shown_ = true;
        }
        for (; column_ < column; ++column_)
            game_.tapKey(XK_Right);
        for (; column_ > column; --column_)
            game_.tapKey(XK_Left);
        for (; row_ < row; ++row_)
            game_.tapKey(XK_Up);
        for (; row_ > row; --row_)
            game_.tapKey(XK_Down);
    }

    // Moves there and places the mark with Enter, or Space.
    void place(int column, int row, bool bySpace = false) {
        moveTo(column, row);
        game_.tapKey(bySpace ? XK_space : XK_Return);
    }

    int column() const { return column_; }
    int row() const { return row_; }

private:
    BrowserSession& game_;
    bool shown_ = false;
    int column_ = 1;
    int row_ = 1;
};

// The canvas as a screen reader names it: a menu to open, open or not.
const std::string OPEN_MENU = "|app=Vida do Lumo, o jogo do galo:menu:true";
const std::string CLOSED_MENU = "|app=Vida do Lumo, o jogo do galo:menu:false";

// Opens the menu from the keyboard (the menu key, or Shift+F10) and chooses
// the entry `downs` rows below the first, in the submenu `subDowns` rows
// below its first when subDowns >= 0, checking the focus on the way.
::testing::AssertionResult chooseByKeys(BrowserSession& game, bool shiftF10, int downs,
                                        const std::string& label, int subDowns = -1) {
    if (shiftF10) {
        game.tapKey(XK_F10, true);
    } else {
        game.tapKey(XK_Menu);
    }
    if (!pollUntil([&] { return game.openMenus() == 1; })) {
        return ::testing::AssertionFailure() << "the menu key opened no menu";
    }
    if (game.focused() != "menuitem Imagens") {
        return ::testing::AssertionFailure()
               << "the menu opened with the focus on " << game.focused();
    }
    if (const std::string tree = game.accessibilityTree();
        tree.find(OPEN_MENU) == std::string::npos) {
        return ::testing::AssertionFailure() << "a reader is not told the menu is open: " << tree;
    }
    for (int i = 0; i < downs; ++i)
        game.tapKey(XK_Down);
    if (subDowns >= 0) {
        game.tapKey(XK_Right);
        if (game.openMenus() != 2 || game.focused() != "menuitem MENU PRINCIPAL") {
            return ::testing::AssertionFailure()
                   << "right opened no submenu; the focus is on " << game.focused();
        }
        for (int i = 0; i < subDowns; ++i)
            game.tapKey(XK_Down);
    }
    if (game.focused() != "menuitem " + label) {
        return ::testing::AssertionFailure()
               << "the focus is on " << game.focused() << ", not on " << label;
    }
    game.tapKey(XK_Return);
    if (!pollUntil([&] { return game.openMenus() == 0; })) {
        return ::testing::AssertionFailure() << "Enter on " << label << " left the menu open";
    }
    if (game.focused() != "canvas") {
        return ::testing::AssertionFailure() << "after the menu the focus is on " << game.focused();
    }
    if (const std::string tree = game.accessibilityTree();
        tree.find(CLOSED_MENU) == std::string::npos) {
        return ::testing::AssertionFailure() << "a reader is not told the menu closed: " << tree;
    }
    return ::testing::AssertionSuccess();
}

// Two people by arrows, Enter and Space: A takes the diagonal, each mark said
// with its player and cell, the win in the banner's words; then the board in
// the accessibility tree, cell by cell, the cursor's selected.
void playTwoPeople(BrowserSession& game) {
    game.tapKey(XK_1);
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    Cursor cursor(game);
    struct Move {
        int column;
        int row;
        char player;
        const char* board;
    };
    const Move MOVES[] = {
        {1, 1, 'A', ".../.A./..."}, {0, 2, 'B', "B../.A./..."}, {0, 0, 'A', "B../.A./A.."},
        {1, 2, 'B', "BB./.A./A.."}, {2, 2, 'A', "BBA/.A./A.."},
    };
    bool bySpace = false;
    for (const Move& move : MOVES) {
        SCOPED_TRACE(std::string("move to ") + cellName(move.column, move.row));
        const int before = lastSaid(game);
        cursor.place(move.column, move.row, bySpace);
        bySpace = !bySpace;
        ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, move.board)));
        EXPECT_TRUE(gridShows(game, move.board, move.column, move.row));
        EXPECT_TRUE(saysAfter(
            game, before, playerName(move.player) + ": " + cellName(move.column, move.row) + "."));
    }
    ASSERT_TRUE(game.waitFor(bannerTexts(LAYOUT, game.ink(), Player::A)));
    std::string tree;
    EXPECT_TRUE(pollUntil([&] {
        tree = game.accessibilityTree();
        return tree.find("GANHOU O VIDA!!") != std::string::npos;
    })) << tree;
    EXPECT_EQ(tree.rfind("live=polite:", 0), 0u) << tree;
    EXPECT_NE(tree.find("Jogador A: GANHOU O VIDA!!"), std::string::npos) << tree;
    EXPECT_NE(tree.find(gridOf("BBA/.A./A..", 2, 2)), std::string::npos) << tree;
}

// Against the computer: the person's marks by keys, each said before the
// computer's answer, arrows pressed while the computer thinks held until its
// frame is over, to a line or a full board.
void playAgainstTheComputer(BrowserSession& game) {
    game.tapKey(XK_2);
    std::string board = ".../.../...";
    ASSERT_TRUE(game.waitFor(boardShows(game, Style::Drawings, board)));
    Cursor cursor(game);
    while (!hasLine(board, 'A') && !hasLine(board, '1') && countCells(board, '.') > 0) {
        const auto [column, row] = *firstEmptyCell(board);
        SCOPED_TRACE("board " + board + ", A to " + cellName(column, row));
        const int before = lastSaid(game);
        const int marks = countCells(board, 'A');
        const std::size_t under = cellIndex(column, row);
        std::string placed = board;
        placed[under] = 'A';
        cursor.place(column, row);
        // There and back again during the computer's pause, when it answers.
        if (!hasLine(placed, 'A') && countCells(placed, '.') > 0) {
            const bool leftFirst = cursor.column() > 0;
            game.tapKey(leftFirst ? XK_Left : XK_Right);
            game.tapKey(leftFirst ? XK_Right : XK_Left);
        }
        const std::string was = board;
        ASSERT_TRUE(game.waitFor(boardWhere(
            LAYOUT, Style::Drawings, game.pictures(), "A's mark there and the computer's answer",
            [&](const std::string& seen) {
                for (std::size_t i = 0; i < seen.size(); ++i) {
                    if (was[i] != '.' && seen[i] != was[i]) {
                        return false;
                    }
                }
                const bool over = hasLine(seen, 'A') || countCells(seen, '.') == 0;
                return cellAt(seen, column, row) == 'A' && countCells(seen, 'A') == marks + 1 &&
                       countCells(seen, '1') == marks + (over ? 0 : 1) &&
                       countCells(seen, '?') == 0;
            })));
        board = game.board(Style::Drawings);
        EXPECT_TRUE(gridShows(game, board, column, row));
        EXPECT_TRUE(saysAfter(game, before, "Jogador A: " + cellName(column, row) + "."));
        if (countCells(board, '1') > marks) {
            EXPECT_TRUE(saysAfter(game, before, "Jogador PC1: "));
            const std::vector<Sentence> said = sentencesIn(game.said());
            int person = 0;
            int computer = 0;
            for (const Sentence& sentence : said) {
                if (sentence.number > before && sentence.text.rfind("Jogador A: ", 0) == 0) {
                    person = sentence.number;
                }
                if (sentence.number > before && sentence.text.rfind("Jogador PC1: ", 0) == 0) {
                    computer = sentence.number;
                }
            }
            EXPECT_LT(person, computer) << "the computer's move said before the person's";
        }
    }
    EXPECT_TRUE(saysAfter(game, 0,
                          hasLine(board, 'A')   ? "Jogador A: GANHOU O VIDA!!"
                          : hasLine(board, '1') ? "Jogador PC1: GANHOU O VIDA!!"
                                                : "Tabuleiro cheio"))
        << board;
}

TEST(KeyboardOnly, PlaysEveryModeSwitchesTheStyleAndLeavesWithoutMouseOrTouch) {
    BrowserSession game;
    ASSERT_TRUE(game.start());
    const RasterMatcher mainMenu = mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"));
    ASSERT_TRUE(game.waitFor(mainMenu));
    EXPECT_EQ(game.focused(), "canvas");
    EXPECT_NE(game.accessibilityTree().find(CLOSED_MENU), std::string::npos);
    EXPECT_TRUE(saysAfter(game, 0, "Vida do Lumo. Escolha: 1, Jogador X Jogador"));
    // Off the game screens there is no board to read.
    EXPECT_EQ(game.accessibilityTree().find("grid="), std::string::npos);

    ASSERT_TRUE(chooseByKeys(game, false, 1, "Desenhos"));
    ASSERT_NO_FATAL_FAILURE(playTwoPeople(game));

    // Shift+F10 and "Imagens": the next frame, a new game, in pictures; the
    // cursor stays where it was.
    ASSERT_TRUE(chooseByKeys(game, true, 0, "Imagens"));
    EXPECT_TRUE(game.waitFor(boardShows(game, Style::Pictures, ".../.../...")));
    ASSERT_TRUE(chooseByKeys(game, false, 1, "Desenhos"));
    EXPECT_TRUE(game.waitFor(boardShows(game, Style::Drawings, ".../.../...")));
    EXPECT_TRUE(gridShows(game, ".../.../...", 2, 2));

    game.tapKey(XK_m);
    ASSERT_TRUE(game.waitFor(mainMenu));
    ASSERT_NO_FATAL_FAILURE(playAgainstTheComputer(game));

    // The computers, chosen from the main menu by the submenu, to their end.
    ASSERT_TRUE(chooseByKeys(game, false, 3, "MENU PRINCIPAL", 0));
    ASSERT_TRUE(game.waitFor(mainMenu));
    const int before = lastSaid(game);
    game.tapKey(XK_3);
    ASSERT_TRUE(
        game.waitFor(boardWhere(LAYOUT, Style::Drawings, game.pictures(), "a line or a full board",
                                [](const std::string& board) {
                                    return hasLine(board, '1') || hasLine(board, '2') ||
                                           countCells(board, '.') == 0;
                                }),
                     seconds(90)));
    const std::string board = game.board(Style::Drawings);
    EXPECT_TRUE(saysAfter(game, before,
                          hasLine(board, '1')   ? "Jogador PC1: GANHOU O VIDA!!"
                          : hasLine(board, '2') ? "Jogador PC2: GANHOU O VIDA!!"
                                                : "Tabuleiro cheio"))
        << board;

    // Back to the main menu and out, through the menu; then the ended page's
    // button has the focus.
    ASSERT_TRUE(chooseByKeys(game, false, 3, "MENU PRINCIPAL", 0));
    ASSERT_TRUE(game.waitFor(mainMenu));
    ASSERT_TRUE(chooseByKeys(game, true, 3, "SAIR DO VIDA LUMO", 4));
    ASSERT_TRUE(game.waitFor(farewellScreen(LAYOUT, game.ink())));
    const auto status = game.waitForExit(seconds(60));
    ASSERT_TRUE(status) << "the page still plays 60 s after the farewell";
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(game.focused(), "restart");

    EXPECT_EQ(game.pointerEvents(), 0);
    EXPECT_EQ(game.pageErrors(), 0);
}

// The game's keys are the game's, and do not scroll a page taller than the
// screen; the menu's keys are the menu's; Tab is the page's: it takes the focus from the game to
// the page's own controls and back, and the keys pressed there are theirs.
TEST(KeyboardOnly, ArrowsScrollNothingTheMenuKeepsItsKeysAndTabLeavesForThePage) {
    // The whole canvas in sight, the page below it not.
    BrowserPage page;
    page.height = 560;
    BrowserSession game(page);
    ASSERT_TRUE(game.start());
    const RasterMatcher mainMenu = mainMenuScreen(LAYOUT, game.pictures().picture("E.bmp"));
    ASSERT_TRUE(game.waitFor(mainMenu));
    for (const unsigned long key : {XK_Down, XK_Down, XK_space, XK_Right}) {
        game.tapKey(key);
    }
    game.tapKey(XK_1);
    for (const unsigned long key : {XK_Down, XK_Down, XK_space}) {
        game.tapKey(key);
    }
    EXPECT_EQ(game.scrolled(), 0);
    // The menu opened by keyboard opens over the cursor's cell, the bottom
    // one in the middle, and without a cursor over the canvas's centre.
    game.tapKey(XK_Menu);
    ASSERT_TRUE(pollUntil([&] { return game.openMenus() == 1; }));
    EXPECT_EQ(game.menuPlace(), "250 350");
    game.tapKey(XK_Escape);
    game.tapKey(XK_m);
    ASSERT_TRUE(game.waitFor(mainMenu));

    // In the menu, left closes the submenu and Escape the menu, Escape
    // reaching no further: the game does not leave.
    const int opened = lastSaid(game);
    game.tapKey(XK_Menu);
    ASSERT_TRUE(pollUntil([&] { return game.openMenus() == 1; }));
    EXPECT_EQ(game.menuPlace(), "250 250");
    game.tapKey(XK_End);
    EXPECT_EQ(game.focused(), "menuitem VIDA");
    game.tapKey(XK_Right);
    EXPECT_EQ(game.openMenus(), 2);
    game.tapKey(XK_Left);
    EXPECT_EQ(game.openMenus(), 1);
    EXPECT_EQ(game.focused(), "menuitem VIDA");
    game.tapKey(XK_Escape);
    EXPECT_EQ(game.openMenus(), 0);
    EXPECT_EQ(game.focused(), "canvas");
    // Had Escape reached the game, the farewell would be said before it.
    game.tapKey(XK_1);
    EXPECT_TRUE(nextSaidAfter(game, opened, "Jogador X Jogador. Novo jogo"));
    game.tapKey(XK_m);
    EXPECT_TRUE(game.waitFor(mainMenu));

    // The page scrolls to what has the focus, out of the screenshots' reach:
    // the game is heard rather than seen here.
    const int before = lastSaid(game);
    game.tapKey(XK_Tab);
    EXPECT_EQ(game.focused(), "summary");
    game.tapKey(XK_1);
    game.tapKey(XK_Return);
    EXPECT_EQ(game.accessibilityTree().find("grid="), std::string::npos);
    game.tapKey(XK_Tab, true);
    EXPECT_EQ(game.focused(), "canvas");
    // Had the '1' on the page's own control reached the game, its game of two
    // would be said first, and the '2' after it would do nothing.
    game.tapKey(XK_2);
    EXPECT_TRUE(nextSaidAfter(game, before, "Jogador X Computador. Novo jogo"))
        << "a key on the page's own control reached the game";
    EXPECT_TRUE(gridShows(game, ".../.../...", -1, -1));
    EXPECT_EQ(game.pageErrors(), 0);
}

}  // namespace
}  // namespace e2e
