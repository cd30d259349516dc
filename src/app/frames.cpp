#include "frames.h"

#include <GL/glut.h>

#include "board.h"
#include "board_styles.h"
#include "computer_player.h"
#include "cursor_frame.h"
#include "game_state.h"
#include "grid.h"
#include "narrator.h"
#include "panels.h"
#include "pause.h"
#include "rules.h"
#include "screens.h"
#include "shell_hooks.h"

namespace {

// Computer against computer waits this long more after each move, so that a
// person can follow the game.
constexpr unsigned COMPUTERS_EXTRA_PAUSE_MS = 500;

struct Screen {
    int screen;
    int mode;
    void (*draw)();
};

const Screen SCREENS[] = {
    {SCREEN_MAIN_MENU, MODE_NONE, drawMainMenu},
    {SCREEN_TWO_PLAYERS, MODE_TWO_PLAYERS, frameTwoPlayers},
    {SCREEN_VS_COMPUTER, MODE_VS_COMPUTER, frameVsComputer},
    {SCREEN_COMPUTERS, MODE_COMPUTERS, frameComputers},
    {SCREEN_EXIT, MODE_NONE, drawExitScreen},
};

// The frame every mode shares: start a game if asked, let the mode take its
// step while the game is open, show the result.
void runGameFrame(int firstMover, void (*step)()) {
    if (resetPending == 1) {
        startNewGame(firstMover);
        sayNewGame(firstMover);
    }
    if (resetPending == 0 && gameWon == 0 && moveCount < 10) {
        step();
    }
    glutSwapBuffers();
    sayShown();
}

// The board as it stands, the banner if it holds a line, and their words.
void showBoard() {
    drawGameScene();
    checkWin();
    sayWhatTheBoardShows();
}

// The turn passes once the player to move has placed a mark.
void passTurnAfterMove(int a, int b) {
    if (moveCount != 0 && moveMade == 1) {
        switchPlayer(a, b);
        moveMade = 0;
    }
}

void twoPlayersStep() {
    showBoard();
    passTurnAfterMove(MARK_A, MARK_B);
}

void vsComputerStep() {
    showBoard();
    passTurnAfterMove(MARK_A, MARK_PC1);
    // The person's ninth mark ends the game: the turn passes but there is
    // nothing left to take.
    if (currentPlayer == MARK_PC1 && gameWon == 0 && moveCount != 9) {
        computerMove(MARK_A, MARK_PC1);
    }
}

void computersStep() {
    showBoard();
    // Each computer move asks for the next frame, so this mode plays itself
    // until a line or the ninth mark; then the last picture stays.
    if (gameWon == 0 && moveCount != 9) {
        passTurnAfterMove(MARK_PC1, MARK_PC2);
        computerMove(MARK_PC1, MARK_PC2);
        pauseMs(COMPUTERS_EXTRA_PAUSE_MS);
    }
}

}  // namespace

void onDisplay() {
    sayScreen();
    for (const Screen& candidate : SCREENS) {
        if (candidate.screen == screen && candidate.mode == gameMode) {
            candidate.draw();
            return;
        }
    }
}

void frameTwoPlayers() {
    runGameFrame(MARK_A, twoPlayersStep);
}
void frameVsComputer() {
    runGameFrame(MARK_A, vsComputerStep);
}
void frameComputers() {
    runGameFrame(MARK_PC1, computersStep);
}

void drawGameScene() {
    glClear(GL_COLOR_BUFFER_BIT);
    drawTopPanel();
    drawBottomPanel();
    drawBoard();
    // The bars go over the cell edges, and the cursor over everything, so
    // that nothing hides it.
    drawGrid();
    drawCursorFrame();
}

void connectRulesToShell() {
    setRedisplayRequest(glutPostRedisplay);
    setWinnerBanner(drawWinBanner);
}
