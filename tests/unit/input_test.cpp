/*
 * Tests the input handlers. Clicks map from GLUT's top-down window y to the board's bottom-up rows
 * and place the mover's mark, and only a left press reaches the board. The keys switch screen and
 * mode or schedule a reset. Each case checks the board, moveCount and moveMade, and whether
 * glutPostRedisplay was requested.
 */
#include <GL/glut.h>

#include "board.h"
#include "case_name.h"
#include "game_state.h"
#include "input.h"
#include "shell_fixture.h"

namespace {

class MouseInput : public ShellFixture {
protected:
    // Every test starts in a fresh game with A to move.
    void SetUp() override {
        ShellFixture::SetUp();
        startNewGame(MARK_A);
    }

    // Counts every cell that is not EMPTY_CELL.
    static int marks() {
        int count = 0;
        for (const auto& column : board) {
            for (int cell : column) {
                count += cell != EMPTY_CELL;
            }
        }
        return count;
    }
};

struct ClickCase {
    const char* name;
    int width, height;
    int x, y;
    // x and y are window coordinates with y measured from the top, so (150,150) in a 500x500
    // window is the cell at column 0, row 2.
    int col, row;  // -1: nothing placed
};

// Pixels on a grid line at 100, 200, 300 or 400 place nothing, while 101 and 399 are inside. At
// 800x600, y = 470 is 600 − 470 = 130 from the bottom, in row 0 (120..240). At 503 high, y = 203
// is 503 − 203 = 300 from the bottom, on an edge.
const ClickCase CLICKS[] = {
    {"top-left cell", 500, 500, 150, 150, 0, 2},
    {"bottom-right cell", 500, 500, 350, 350, 2, 0},
    {"centre cell", 500, 500, 250, 250, 1, 1},
    {"just inside a corner", 500, 500, 101, 101, 0, 2},
    {"just inside the far corner", 500, 500, 399, 399, 2, 0},
    {"on a vertical edge", 500, 500, 200, 250, -1, -1},
    {"on a horizontal edge", 500, 500, 250, 300, -1, -1},
    {"on the board's left border", 500, 500, 100, 250, -1, -1},
    {"on the board's top border", 500, 500, 250, 100, -1, -1},
    {"left of the board", 500, 500, 50, 250, -1, -1},
    {"in the top panel", 500, 500, 250, 50, -1, -1},
    {"in the bottom panel", 500, 500, 250, 450, -1, -1},
    {"800x600 bottom-left cell", 800, 600, 170, 470, 0, 0},
    {"800x600 middle-right cell", 800, 600, 630, 300, 2, 1},
    // 503 rows: the board is drawn on rows 103..402 from the top. Counting
    // bands from the top would put these clicks in the wrong cells.
    {"503 high, above the top cell's drawn edge", 500, 503, 150, 102, -1, -1},
    {"503 high, top cell's first row", 500, 503, 150, 104, 0, 2},
    {"503 high, bottom cell's last rows", 500, 503, 150, 401, 0, 0},
    {"503 high, below the board", 500, 503, 150, 403, -1, -1},
    {"503 high, the edge between rows 2 and 1", 500, 503, 150, 203, -1, -1},
    {"503 high, just below that edge", 500, 503, 150, 204, 0, 1},
};

class ClickAt : public MouseInput, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickAt, MarksTheCellDrawnUnderThePointer) {
    const ClickCase& c = GetParam();
    resizeTo(c.width, c.height);
    placeAtPointer(c.x, c.y);
    if (c.col < 0) {
        EXPECT_EQ(marks(), 0);
        EXPECT_EQ(moveCount, 0);
    } else {
        EXPECT_EQ(board[c.col][c.row], MARK_A);
        EXPECT_EQ(marks(), 1);
        EXPECT_EQ(moveCount, 1);
        EXPECT_EQ(moveMade, 1);
    }
    // A click asks for a frame even when it places nothing.
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1) << "a frame in every case";
}

INSTANTIATE_TEST_SUITE_P(MouseInput, ClickAt, ::testing::ValuesIn(CLICKS),
                         [](const auto& info) { return caseName(info.param.name); });

// A click on a taken cell leaves the mark and moveCount alone but still asks for a frame.
TEST_F(MouseInput, ATakenCellKeepsItsMark) {
    board[1][1] = MARK_B;
    placeAtPointer(250, 250);
    EXPECT_EQ(board[1][1], MARK_B);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1);
}

struct PressCase {
    const char* name;
    int button, state, player;
    bool places;
};

const PressCase PRESSES[] = {
    {"left press, A to move", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_A, true},
    {"left press, B to move", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_B, true},
    {"left release", GLUT_LEFT_BUTTON, GLUT_UP, MARK_A, false},
    {"middle press", GLUT_MIDDLE_BUTTON, GLUT_DOWN, MARK_A, false},
    {"right press", GLUT_RIGHT_BUTTON, GLUT_DOWN, MARK_A, false},
};

class MouseButton : public MouseInput, public ::testing::WithParamInterface<PressCase> {};

// When the game refuses a press at all is the placement rule's, tested with
// the keys' in placement_refusal_test.cpp.
TEST_P(MouseButton, OnlyALeftPressReachesTheBoard) {
    const PressCase& c = GetParam();
    currentPlayer = c.player;
    onMouse(c.button, c.state, 150, 150);
    // Only the left press leaves the mover's mark in the top-left cell.
    EXPECT_EQ(board[0][2] == c.player, c.places);
    // An ignored click does not even ask for a frame.
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), c.places ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(MouseInput, MouseButton, ::testing::ValuesIn(PRESSES),
                         [](const auto& info) { return caseName(info.param.name); });

// The board as the game starts: no game yet, zeros in every cell.
using InputAtStartUp = ShellFixture;

// With no game started, a click places nothing and still asks for a frame.
TEST_F(InputAtStartUp, AClickBeforeTheFirstGameFindsNoFreeCell) {
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 150, 150);
    EXPECT_EQ(board[0][2], 0);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1);
}

struct KeyCase {
    const char* name;
    unsigned char key;
    int modeBefore;
    int screen, mode, resetPending;
    bool redisplay;
};

// S, s and Escape go to the exit screen with no reset. N and n restart the current mode, and M and
// m return to the menu; both set resetPending. Digits choose a mode only on the main menu. Ignored
// keys ask for no frame.
const KeyCase KEYS[] = {
    {"capital S in a game", 'S', MODE_TWO_PLAYERS, SCREEN_EXIT, MODE_NONE, 0, true},
    {"small s on the main menu", 's', MODE_NONE, SCREEN_EXIT, MODE_NONE, 0, true},
    {"Escape", 27, MODE_COMPUTERS, SCREEN_EXIT, MODE_NONE, 0, true},
    {"capital N", 'N', MODE_TWO_PLAYERS, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 1, true},
    {"small n", 'n', MODE_VS_COMPUTER, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 1, true},
    {"capital M", 'M', MODE_VS_COMPUTER, SCREEN_MAIN_MENU, MODE_NONE, 1, true},
    {"small m", 'm', MODE_COMPUTERS, SCREEN_MAIN_MENU, MODE_NONE, 1, true},
    {"1 on the main menu", '1', MODE_NONE, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 0, true},
    {"2 on the main menu", '2', MODE_NONE, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0, true},
    {"3 on the main menu", '3', MODE_NONE, SCREEN_COMPUTERS, MODE_COMPUTERS, 0, true},
    // During a game the digits do nothing.
    {"1 in a game", '1', MODE_VS_COMPUTER, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0, false},
    {"3 in a game", '3', MODE_TWO_PLAYERS, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 0, false},
    {"x", 'x', MODE_TWO_PLAYERS, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 0, false},
    {"4", '4', MODE_NONE, SCREEN_MAIN_MENU, MODE_NONE, 0, false},
    {"space", ' ', MODE_NONE, SCREEN_MAIN_MENU, MODE_NONE, 0, false},
};

class Key : public MouseInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Key, ChangesScreenModeAndGame) {
    const KeyCase& c = GetParam();
    // Modes are multiples of ten, so modeBefore / 10 picks the matching screen; MODE_COMPUTERS,
    // 30, gives index 3.
    const int screenOfMode[] = {SCREEN_MAIN_MENU, SCREEN_TWO_PLAYERS, SCREEN_VS_COMPUTER,
                                SCREEN_COMPUTERS};
    gameMode = c.modeBefore;
    screen = screenOfMode[c.modeBefore / 10];
    resetPending = 0;
    // The pointer position passed with the key plays no part in these cases.
    onKeyboard(c.key, 10, 10);
    EXPECT_EQ(screen, c.screen);
    EXPECT_EQ(gameMode, c.mode);
    EXPECT_EQ(resetPending, c.resetPending);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), c.redisplay ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(MouseInput, Key, ::testing::ValuesIn(KEYS),
                         [](const auto& info) { return caseName(info.param.name); });

}  // namespace
