#pragma once

// The bars that frame and divide the board, 4 pixels wide in the background
// colour, reaching 2 pixels past the board on every side.
void drawGrid();
