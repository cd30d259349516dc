#pragma once

// The window opens at this size; the reshape callback follows it from then on.
constexpr int windowWidth = 500;
constexpr int windowHeight = 500;

// The window is laid out as 5 x 5 equal cells; everything drawn is placed in
// multiples of the cell size, in window pixels with the origin at the bottom
// left.
constexpr int CELLS_PER_SIDE = 5;
extern int cellWidth;
extern int cellHeight;
