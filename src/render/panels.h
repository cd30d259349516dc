#pragma once

// The panels above and below the board, and the winner's banner over it.
void drawTopPanel();
void drawBottomPanel();
void drawWinBanner();
