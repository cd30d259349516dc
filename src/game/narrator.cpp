/*
 * Decides what the game says and when, keeping in file-scope state what was last said: the screen,
 * each cell's mark, whether the end was said, and the board last sent. sayNewGame and
 * sayWhatTheBoardShows queue sentences in waiting for the frame being drawn, and sayShown sends
 * them once it is on the screen, with the board's cells; the cursor, refusals and styles go out at
 * once. forgetWhatWasSaid returns all of it to start-up, so the next sayScreen speaks again.
 */
#include "narrator.h"

#include <array>
#include <optional>
#include <vector>

#include "announcement_output.h"
#include "announcements.h"
#include "board.h"
#include "game_state.h"

namespace {

constexpr int NO_SCREEN = -1;

int screenSaid = NO_SCREEN;
// Zero until the first forgetMarks, like the board before its first game, so a board that was
// never cleared says no marks.
int marksSaid[3][3];
int endSaid = 0;
std::vector<std::string> waiting;

// The board as a reader last got it. The cells' descriptions are built and
// sent again only when it changes.
struct BoardView {
    bool onGame;               // no board at all off the game screens
    std::array<int, 9> codes;  // top row first
    int cursorCell;            // among them; -1 while the cursor is hidden
    bool operator==(const BoardView& other) const {
        return onGame == other.onGame && codes == other.codes && cursorCell == other.cursorCell;
    }
};
// Empty until the first send and after forgetWhatWasSaid; an empty optional never equals a view,
// so the next sendBoard always sends.
std::optional<BoardView> boardSent;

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
    BoardView view{};
    view.onGame = onGameScreen();
    for (int index = 0; index < 9; ++index) {
        // Index 0 is the top-left cell, board[0][2]; index 5 is board[2][1], the right end of the
        // middle row.
        view.codes[index] = view.onGame ? board[index % 3][2 - index / 3] : EMPTY_CELL;
    }
    // The same numbering: the cursor at col 2, row 0 gives (2 - 0) * 3 + 2 = 8, the last cell.
    view.cursorCell = view.onGame && cursorShown == 1 ? (2 - cursorRow) * 3 + cursorCol : -1;
    if (boardSent == view) {
        return;
    }
    boardSent = view;
    std::vector<std::string> cells;
    if (view.onGame) {
        for (int index = 0; index < 9; ++index) {
            cells.push_back(cursorSentence(index % 3, 2 - index / 3, view.codes[index]));
        }
    }
    sendBoardCells(cells, view.cursorCell);
}

}  // namespace

void sayScreen() {
    if (screen == screenSaid) {
        return;
    }
    screenSaid = screen;
    if (screen == SCREEN_MAIN_MENU) {
        sendAnnouncement(mainMenuSentence());
    } else if (screen == SCREEN_EXIT) {
        sendAnnouncement(farewellSentence());
    }
    sendMainMenuChoices(screen == SCREEN_MAIN_MENU ? mainMenuChoices()
                                                   : std::vector<std::string>{});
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
    // Keeps the end to one sentence per game; forgetMarks clears it.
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
    sendCursorReadout(cursorSentence(cursorCol, cursorRow, board[cursorCol][cursorRow]));
    sendBoard();
}

void sayRefusal(Refusal why) {
    if (why == Refusal::GameOver) {
        sendAnnouncement(gameOverSentence());
    } else if (why == Refusal::ComputerToMove) {
        sendAnnouncement(computerTurnSentence());
    }
}

void sayCellTaken(int col, int row) {
    sendAnnouncement(takenCellSentence(col, row, board[col][row]));
}

void sayStyle() {
    sendAnnouncement(styleSentence(drawStyle));
}

void forgetWhatWasSaid() {
    screenSaid = NO_SCREEN;
    forgetMarks();
    waiting.clear();
    boardSent.reset();
}
