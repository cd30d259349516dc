/*
 * Changes the screen and the game mode together, as a pair the display callback draws; leaving a
 * game hides the keyboard cursor.
 */
#include "screen_changes.h"

#include "board_cursor.h"
#include "game_state.h"

void showExitScreen() {
    screen = SCREEN_EXIT;
    gameMode = MODE_NONE;
    hideCursor();
}

void showMainMenu() {
    screen = SCREEN_MAIN_MENU;
    gameMode = MODE_NONE;
    resetPending = 1;
    hideCursor();
}

void startMode(int mode) {
    switch (mode) {
        case MODE_TWO_PLAYERS:
            screen = SCREEN_TWO_PLAYERS;
            break;
        case MODE_VS_COMPUTER:
            screen = SCREEN_VS_COMPUTER;
            break;
        case MODE_COMPUTERS:
            screen = SCREEN_COMPUTERS;
            break;
        default:
            // An unknown mode returns before gameMode changes, so the pair stays matched.
            return;
    }
    gameMode = mode;
}
