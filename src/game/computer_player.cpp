#include "computer_player.h"

#include "board.h"
#include "game_state.h"
#include "pause.h"
#include "random_source.h"
#include "shell_hooks.h"

namespace {

constexpr unsigned MOVE_PAUSE_MS = 700;

struct Cell {
    int col;
    int row;
};

// Two cells the opponent holds and the empty cell that blocks them, in the
// order the computer looks at them. The order decides which threat is blocked
// when there are several.
struct BlockPattern {
    Cell held1;
    Cell held2;
    Cell target;
};

constexpr BlockPattern BLOCK_PATTERNS[] = {
    // columns, each one complete before the next
    {{0, 0}, {0, 2}, {0, 1}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 1}, {0, 2}, {0, 0}},
    {{1, 0}, {1, 2}, {1, 1}},
    {{1, 0}, {1, 1}, {1, 2}},
    {{1, 1}, {1, 2}, {1, 0}},
    {{2, 0}, {2, 2}, {2, 1}},
    {{2, 0}, {2, 1}, {2, 2}},
    {{2, 1}, {2, 2}, {2, 0}},
    // rows, each one complete before the next
    {{0, 0}, {2, 0}, {1, 0}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{1, 0}, {2, 0}, {0, 0}},
    {{0, 1}, {2, 1}, {1, 1}},
    {{0, 1}, {1, 1}, {2, 1}},
    {{1, 1}, {2, 1}, {0, 1}},
    {{0, 2}, {2, 2}, {1, 2}},
    {{0, 2}, {1, 2}, {2, 2}},
    {{1, 2}, {2, 2}, {0, 2}},
    // diagonals
    {{0, 0}, {2, 2}, {1, 1}},
    {{0, 2}, {2, 0}, {1, 1}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{1, 1}, {2, 2}, {0, 0}},
    {{0, 2}, {1, 1}, {2, 0}},
    {{2, 0}, {1, 1}, {0, 2}},
};

int opponentOf(int a, int b) {
    switchPlayer(a, b);
    const int opponent = currentPlayer;
    switchPlayer(a, b);
    return opponent;
}

bool holds(int player, Cell cell) {
    return board[cell.col][cell.row] == player;
}

void randomMove() {
    seedRandom();
    // There is always an empty cell: the frames never ask for a move on a
    // full board.
    while (moveCount < 10) {
        const int col = randomIndex();
        const int row = randomIndex();
        if (!isCellTaken(col, row)) {
            placeMark(col, row);
            return;
        }
    }
}

}  // namespace

int computerBlockMove(int a, int b) {
    const int opponent = opponentOf(a, b);
    for (const BlockPattern& pattern : BLOCK_PATTERNS) {
        if (holds(opponent, pattern.held1) && holds(opponent, pattern.held2) &&
            !isCellTaken(pattern.target.col, pattern.target.row)) {
            board[pattern.target.col][pattern.target.row] = currentPlayer;
            return 1;
        }
    }
    return 0;
}

void computerMove(int a, int b) {
    if (computerBlockMove(a, b)) {
        moveCount += 1;
        moveMade = 1;
    } else {
        randomMove();
    }
    pauseMs(MOVE_PAUSE_MS);
    requestRedisplay();
}
