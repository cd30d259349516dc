#pragma once

// The screen and the game mode always change together; the display callback
// draws only the pairs that belong together.

void showExitScreen();

// Back to the main menu; the next game starts afresh.
void showMainMenu();

// The game screen of mode 10, 20 or 30.
void startMode(int mode);
