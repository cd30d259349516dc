#include "layout.h"

int cellWidth = WINDOW_WIDTH / CELLS_PER_SIDE;
int cellHeight = WINDOW_HEIGHT / CELLS_PER_SIDE;
