/*
 * Starts the cell size at the opening window's size: 500 / 5 = 100 pixels each way.
 */
#include "layout.h"

int cellWidth = windowWidth / CELLS_PER_SIDE;
int cellHeight = windowHeight / CELLS_PER_SIDE;
