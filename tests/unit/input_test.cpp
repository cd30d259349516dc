#include <GL/glut.h>

#include "board.h"
#include "game_state.h"
#include "input.h"
#include "shell_fixture.h"

namespace {

class Input : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        startNewGame(MARK_A);
    }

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

struct Click {
    const char* name;
    int width, height;
    int x, y;
    int col, row;  // -1: nothing placed
};

const Click CLICKS[] = {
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

TEST_F(Input, AClickMarksTheCellDrawnUnderThePointer) {
    for (const Click& c : CLICKS) {
        SetUp();
        resizeTo(c.width, c.height);
        placeAtPointer(c.x, c.y);
        if (c.col < 0) {
            EXPECT_EQ(marks(), 0) << c.name;
            EXPECT_EQ(moveCount, 0) << c.name;
        } else {
            EXPECT_EQ(board[c.col][c.row], MARK_A) << c.name;
            EXPECT_EQ(marks(), 1) << c.name;
            EXPECT_EQ(moveCount, 1) << c.name;
            EXPECT_EQ(moveMade, 1) << c.name;
        }
        EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1) << c.name << ": a frame in every case";
    }
}

TEST_F(Input, ATakenCellKeepsItsMark) {
    board[1][1] = MARK_B;
    placeAtPointer(250, 250);
    EXPECT_EQ(board[1][1], MARK_B);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1);
}

TEST_F(Input, OnlyALeftPressOnAnOpenGameWithAPersonToMoveReachesTheBoard) {
    const struct {
        const char* name;
        int button, state, player, won;
        bool places;
    } cases[] = {
        {"left press, A to move", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_A, 0, true},
        {"left press, B to move", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_B, 0, true},
        {"left release", GLUT_LEFT_BUTTON, GLUT_UP, MARK_A, 0, false},
        {"middle press", GLUT_MIDDLE_BUTTON, GLUT_DOWN, MARK_A, 0, false},
        {"right press", GLUT_RIGHT_BUTTON, GLUT_DOWN, MARK_A, 0, false},
        {"after a win", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_A, 1, false},
        {"PC1 to move", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_PC1, 0, false},
        {"PC2 to move", GLUT_LEFT_BUTTON, GLUT_DOWN, MARK_PC2, 0, false},
    };
    for (const auto& c : cases) {
        SetUp();
        currentPlayer = c.player;
        gameWon = c.won;
        onMouse(c.button, c.state, 150, 150);
        EXPECT_EQ(board[0][2] == c.player, c.places) << c.name;
        // An ignored click does not even ask for a frame.
        EXPECT_EQ(countGlCalls("glutPostRedisplay"), c.places ? 1 : 0) << c.name;
    }
}

TEST_F(Input, AClickBeforeTheFirstGameFindsNoFreeCell) {
    ShellFixture::SetUp();  // start-up state: the board holds zeros
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 150, 150);
    EXPECT_EQ(board[0][2], 0);
    EXPECT_EQ(moveCount, 0);
    EXPECT_EQ(countGlCalls("glutPostRedisplay"), 1);
}

struct KeyCase {
    unsigned char key;
    int modeBefore;
    int screen, mode, resetPending;
    bool redisplay;
};

TEST_F(Input, KeysChangeScreenModeAndGame) {
    const KeyCase cases[] = {
        {'S', MODE_TWO_PLAYERS, SCREEN_EXIT, MODE_NONE, 0, true},
        {'s', MODE_NONE, SCREEN_EXIT, MODE_NONE, 0, true},
        {27, MODE_COMPUTERS, SCREEN_EXIT, MODE_NONE, 0, true},
        {'N', MODE_TWO_PLAYERS, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 1, true},
        {'n', MODE_VS_COMPUTER, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 1, true},
        {'M', MODE_VS_COMPUTER, SCREEN_MAIN_MENU, MODE_NONE, 1, true},
        {'m', MODE_COMPUTERS, SCREEN_MAIN_MENU, MODE_NONE, 1, true},
        {'1', MODE_NONE, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 0, true},
        {'2', MODE_NONE, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0, true},
        {'3', MODE_NONE, SCREEN_COMPUTERS, MODE_COMPUTERS, 0, true},
        // During a game the digits do nothing.
        {'1', MODE_VS_COMPUTER, SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, 0, false},
        {'3', MODE_TWO_PLAYERS, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 0, false},
        {'x', MODE_TWO_PLAYERS, SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, 0, false},
        {'4', MODE_NONE, SCREEN_MAIN_MENU, MODE_NONE, 0, false},
        {' ', MODE_NONE, SCREEN_MAIN_MENU, MODE_NONE, 0, false},
    };
    const int screenOfMode[] = {SCREEN_MAIN_MENU, SCREEN_TWO_PLAYERS, SCREEN_VS_COMPUTER,
                                SCREEN_COMPUTERS};
    for (const KeyCase& c : cases) {
        SetUp();
        gameMode = c.modeBefore;
        screen = screenOfMode[c.modeBefore / 10];
        resetPending = 0;
        onKeyboard(c.key, 10, 10);
        EXPECT_EQ(screen, c.screen) << "key " << c.key;
        EXPECT_EQ(gameMode, c.mode) << "key " << c.key;
        EXPECT_EQ(resetPending, c.resetPending) << "key " << c.key;
        EXPECT_EQ(countGlCalls("glutPostRedisplay"), c.redisplay ? 1 : 0) << "key " << c.key;
    }
}

}  // namespace
