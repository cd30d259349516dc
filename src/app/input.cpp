#include "input.h"

#include <GL/glut.h>

#include "board.h"
#include "game_state.h"
#include "layout.h"
#include "screen_changes.h"
#include "window.h"

namespace {

constexpr unsigned char ESCAPE = 27;

// The game chosen by the keys '1', '2' and '3'.
constexpr int MODE_OF_DIGIT[] = {MODE_TWO_PLAYERS, MODE_VS_COMPUTER, MODE_COMPUTERS};

bool computerToMove() {
    return currentPlayer == MARK_PC1 || currentPlayer == MARK_PC2;
}

// The board column or row (0..2) strictly inside which p lies, for bands of
// `size` pixels starting one cell in; -1 on an edge or off the board, since a
// click on a cell edge belongs to no cell.
int boardBandAt(int p, int size) {
    for (int band = 0; band < 3; ++band) {
        const int start = (band + 1) * size;
        if (start < p && p < start + size) {
            return band;
        }
    }
    return -1;
}

}  // namespace

void onMouse(int button, int state, int x, int y) {
    // While the computer is to move, its move is already on its way in the
    // current frame; a click now would place a mark in its name.
    if (button != GLUT_LEFT_BUTTON || state != GLUT_DOWN || gameWon != 0 || computerToMove()) {
        return;
    }
    // The turn passes in the frame after a mark. Until that frame has run, a
    // second quick click would be another mark for the same player.
    if (moveMade == 1) {
        return;
    }
    placeAtPointer(x, y);
}

void placeAtPointer(int x, int y) {
    // The cells are drawn from the bottom of the window, so the pointer's row
    // is measured from there too; counting bands from the top would shift them
    // by the height's remainder over five.
    const int col = boardBandAt(x, cellWidth);
    const int row = boardBandAt(viewHeight - y, cellHeight);
    if (col >= 0 && row >= 0 && !isCellTaken(col, row)) {
        placeMark(col, row);
    }
    glutPostRedisplay();
}

void onKeyboard(unsigned char key, int, int) {
    switch (key) {
        case 'S':
        case 's':
        case ESCAPE:
            showExitScreen();
            break;
        case 'N':
        case 'n':
            resetPending = 1;
            break;
        case 'M':
        case 'm':
            showMainMenu();
            break;
        case '1':
        case '2':
        case '3':
            // The digits only choose a game from outside one.
            if (gameMode != MODE_NONE) {
                return;
            }
            startMode(MODE_OF_DIGIT[key - '1']);
            break;
        default:
            return;
    }
    glutPostRedisplay();
}
