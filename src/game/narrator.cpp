#include "narrator.h"

#include <vector>

#include "announcement_output.h"
#include "announcements.h"
#include "board.h"
#include "game_state.h"

namespace {

constexpr int NO_SCREEN = -1;

int screenSaid = NO_SCREEN;
int marksSaid[3][3];
int endSaid = 0;
std::vector<std::string> waiting;

void forgetMarks() {
    for (auto& column : marksSaid) {
        for (int& cell : column) {
            cell = EMPTY_CELL;
        }
    }
    endSaid = 0;
}

bool onGameScreen() {
    return gameMode != MODE_NONE;
}

void sendBoard() {
    std::vector<std::string> cells;
    if (onGameScreen()) {
        for (int row = 2; row >= 0; --row) {
            for (int col = 0; col < 3; ++col) {
                cells.push_back(cursorSentence(col, row, board[col][row]));
            }
        }
    }
    const int cursorCell = cursorShown == 1 ? (2 - cursorRow) * 3 + cursorCol : -1;
    sendBoardCells(cells, cells.empty() ? -1 : cursorCell);
}

}  // namespace

void sayNow(const std::string& sentence) {
    sendAnnouncement(sentence);
}

void sayScreen() {
    if (screen == screenSaid) {
        return;
    }
    screenSaid = screen;
    if (screen == SCREEN_MAIN_MENU) {
        sayNow(mainMenuSentence());
    } else if (screen == SCREEN_EXIT) {
        sayNow(farewellSentence());
    }
    sendBoard();
}

void sayNewGame(int firstMover) {
    forgetMarks();
    waiting.push_back(newGameSentence(gameMode, firstMover));
}

void sayWhatTheBoardShows() {
    for (int row = 2; row >= 0; --row) {
        for (int col = 0; col < 3; ++col) {
            const int code = board[col][row];
            if (code != marksSaid[col][row] && code != EMPTY_CELL) {
                waiting.push_back(markSentence(code, col, row));
            }
            marksSaid[col][row] = code;
        }
    }
    if (endSaid == 1) {
        return;
    }
    // The rules check the lines of the player who has just moved.
    if (gameWon == 1) {
        waiting.push_back(winSentence(currentPlayer));
        endSaid = 1;
    } else if (moveCount == 9) {
        waiting.push_back(fullBoardSentence());
        endSaid = 1;
    }
}

void sayShown() {
    for (const std::string& sentence : waiting) {
        sendAnnouncement(sentence);
    }
    waiting.clear();
    sendBoard();
}

void sayCursor() {
    sayNow(cursorSentence(cursorCol, cursorRow, board[cursorCol][cursorRow]));
    sendBoard();
}

void forgetWhatWasSaid() {
    screenSaid = NO_SCREEN;
    forgetMarks();
    waiting.clear();
}
